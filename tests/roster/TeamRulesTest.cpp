/*
 * Tests the rules behind the team editor without its screen: how slots follow one another, when a
 * draft counts as changed and when an empty team may be saved. The fixture fills the shared
 * player's roster and three teams, and its destructor ends the session.
 */
#include "core/Format.h"
#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/Session.h"
#include "roster/team/TeamRules.h"
#include "tests/support/SceneTest.h"

namespace {

/// Heroes 1 and 2 and soldiers 11 to 15. The first and the third team are full, and the second is empty.
class TeamRulesTest : public SceneTest {
protected:
    TeamRulesTest() {
        loadRoster();
        PlayerWriter(player()).setTeamId(101);
        PlayerWriter(player()).initTeam({"101,1,11,12,13,14,0", "102,0,0,0,0,0,0", "103,2,12,13,14,15,0"});
    }

    ~TeamRulesTest() override { Session::end(); }

    static Player* player() { return Player::getInstance(); }

    // Also called in the middle of a test, to put new objects with the same ids in place of the
    // old units.
    static void loadRoster() {
        Array* heroes = Array::create();
        Array* soldiers = Array::create();
        for (int id = 1; id <= 2; ++id) heroes->add(Hero::createWithString(formatText("%d,0,1,0,1,2,1,1,1,0", id)));
        for (int id = 11; id <= 15; ++id)
            soldiers->add(SoldierModel::createWithString(formatText("%d,0,1,0,1,1,0", id)));
        PlayerWriter(player()).setHeros(heroes);
        PlayerWriter(player()).setSoldiers(soldiers);
    }
};

TEST_F(TeamRulesTest, TheSlotsFormARingAndEmptyOnesCanBeSkipped) {
    EXPECT_EQ(teams::neighbour(0, teams::kPrevious), 2);
    EXPECT_EQ(teams::neighbour(2, teams::kNext), 0);
    // From 0 to 2 the short way round the ring of three is one step back.
    EXPECT_EQ(teams::directionTo(0, 2), teams::kPrevious);
    EXPECT_EQ(teams::directionTo(2, 0), teams::kNext);
    // Slot 1 is empty and is passed over.
    EXPECT_EQ(teams::nextWithHero(0, teams::kNext), 2);
    EXPECT_EQ(teams::nextWithHero(0, teams::kPrevious), 2);

    PlayerWriter(player()).updateTeam(2, nullptr, nullptr);
    // With no other hero left, the search comes back to where it began.
    EXPECT_EQ(teams::nextWithHero(0, teams::kNext), 0);
}

TEST_F(TeamRulesTest, OnlyANewUnitOrAMissingHeroIsAChange) {
    TeamDraft draft = TeamDraft::stored(0);
    loadRoster();
    const TeamDraft stored = TeamDraft::stored(0);
    EXPECT_FALSE(draft.isChangedFrom(stored)) << "a reloaded roster";

    // Leaving soldier 14 out is no change by itself; soldier 15, who was not in the team, makes it
    // one.
    draft.soldiers.pop_back();
    EXPECT_FALSE(draft.isChangedFrom(stored));
    draft.soldiers.push_back(TeamDraft::stored(2).soldiers.back());
    EXPECT_TRUE(draft.isChangedFrom(stored));

    draft = stored;
    draft.hero = nullptr;
    EXPECT_TRUE(draft.isChangedFrom(stored));
    // An empty draft equals an empty slot.
    EXPECT_FALSE(TeamDraft().isChangedFrom(TeamDraft::stored(1)));
}

TEST_F(TeamRulesTest, OnlyAnotherTeamThanTheCurrentMayBeSavedEmpty) {
    EXPECT_STREQ(TeamDraft().saveRefusal(true), "tip_cur_team_empty");
    EXPECT_EQ(TeamDraft().saveRefusal(false), nullptr);
}

}  // namespace
