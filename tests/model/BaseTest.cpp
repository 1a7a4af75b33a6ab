/*
 * Tests the models of a player's base, the reports of battles, and the editor layers that show the
 * castle. The fixture supplies a small building table whose rows the models read for their level,
 * and several tests step outside it to see what a missing row does. The layer tests set the
 * player's heroes, teams and defence team first, then show a layer and check the castle's model or
 * picture after events and server answers.
 */
#include "core/Events.h"
#include "engine/render/Sprite.h"
#include "model/PlayerWriter.h"
#include "model/RecordWriter.h"
#include "model/bag/Gear.h"
#include "model/pvp/BattlefieldReport.h"
#include "model/pvp/CastleModel.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "pvp/base/BaseDrawing.h"
#include "pvp/base/BaseLayout.h"
#include "pvp/base/editor/PvPBuildingLayer.h"
#include "pvp/base/editor/PvPSetTeamLayer.h"
#include "tests/model/ModelTest.h"
#include "ui/sprites/MCSprite.h"

namespace {

class BaseTest : public ModelTest {
protected:
    BaseTest() {
        // The castle, mid 1, has levels 1 and 2, and tower 3 has only level 2, so level 3 is
        // missing for both. Row 2 of the castle also lists 21 and -1, which are no places and must
        // not open.
        setTable("building",
                 "mid;level;star;iscastle;hp;castCD;upgraderes;recycleres;buildplaces\n"
                 "1;1;1;0;900;{7,9};;;(3,10)\n"
                 "1;2;2;0;1500;{7,9};;;(0,20,21,-1)\n"
                 "3;2;1;1;300;{2.5,4};([4,0,300],[10,0,50],[4,0]);([11,0,7]);()");
    }

    static std::vector<int> openPlaces(const CastleModel* castle) {
        std::vector<int> places;
        // Goes one step beyond both ends, so that a place out of range is seen to read as locked.
        for (int place = -1; place <= CastleModel::kPlaceCount; ++place) {
            if (castle->isPlaceUnlocked(place)) places.push_back(place);
        }
        return places;
    }
};

TEST_F(BaseTest, ATowerIsCompletedFromItsRow) {
    // The record may end after id, mid and level; without a place the tower stands nowhere.
    EXPECT_EQ(TowerModel::createWithString("7,3,2")->getPos(), TowerModel::kNoPlace);
    TowerModel* tower = TowerModel::createWithString("7,3,2,14,5");
    EXPECT_FALSE(tower->isCastle());
    EXPECT_TRUE(tower->getCastCD() == Point(2.5f, 4));
    // Costs are picked by the kind of reward: 4 is gold, 10 wood and 11 stone. The last entry,
    // [4,0], has no amount and adds nothing to the 300.
    EXPECT_THAT((std::vector{tower->getPos(), tower->getGem(), tower->getUpgradeGold(), tower->getUpgradeDiamond(),
                             tower->getUpgradeWood(), tower->getRecycleStone()}),
                ElementsAre(14, 5, 300, 0, 50, 7));

    RecordWriter::setLevel(*tower, 3);
    // Level 3 has no row, so the tower keeps the 300 HP of its last one and only hasConfig() tells
    // the difference.
    EXPECT_FALSE(tower->hasConfig());
    EXPECT_EQ(tower->getHP(), 300);
    RecordWriter::setLevel(*tower, 2);
    EXPECT_TRUE(tower->hasConfig());
}

TEST_F(BaseTest, ACastlesPlacesOnlyEverOpen) {
    auto* castle = dynamic_cast<CastleModel*>(TowerModel::createWithString("8,1,1,14,5"));
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->getId(), 8);
    // The record carries a gem of 5, but a castle takes none.
    EXPECT_EQ(castle->getGem(), 0);
    EXPECT_THAT(openPlaces(castle), ElementsAre(3, 10));
    RecordWriter::setLevel(*castle, 2);
    // Row 2 lists neither 3 nor 10, yet both stay open from level 1; of its own list only 0 and 20
    // are added.
    EXPECT_THAT(openPlaces(castle), ElementsAre(0, 3, 10, 20));
    EXPECT_THAT(describeChildren(castle->getPortrait(true)), ::testing::Contains("tower1_l2_gun.png").Times(2));
}

// The level that a locked place waits for comes from the table alone: the first that opens it, else the first that
// the table lacks, and a place that no castle has waits for that too.
TEST_F(BaseTest, ALockedPlaceNamesTheLevelThatOpensIt) {
    const struct {
        // Place 0 asked from level 1 gives 2, the first row that lists it. Place 5 is in no row,
        // and 21 and -1 are in row 2 without being places, so these wait for level 3, the first
        // that the table lacks.
        int place, from, level;
    } cases[] = {{20, 2, 2}, {0, 1, 2}, {3, 1, 1}, {5, 1, 3}, {21, 1, 3}, {-1, 2, 3}};
    for (const auto& c : cases) EXPECT_EQ(CastleModel::levelUnlocking(1, c.place, c.from), c.level) << c.place;
}

TEST_F(BaseTest, AnotherPlayersDefendersStrengthenTheirCastle) {
    CastleModel* castle = CastleModel::create(1, 1);
    EXPECT_EQ(castle->getExtraHP(), 0);
    castle->setHero(Hero::create(1, 2, 1));
    // Six calls, but only slots 0 to 3 exist: the power below counts four soldiers at 22 each, 448
    // + 88 = 536, and the calls for -1 and 4 change nothing.
    for (int slot = -1; slot <= 4; ++slot) castle->setSoldier(SoldierModel::create(12, 3, 1), slot);
    EXPECT_EQ(castle->getTeamPower(), 448 + 4 * 22);

    // The gear comes after the hero and still raises the power, from 448 to 602 without the
    // soldiers, and the castle's extras follow the team.
    castle->setGears({Gear::create(7, 0, 0, 0)});
    EXPECT_EQ(castle->getTeamPower(), 602 + 4 * 22);
    EXPECT_THAT(
        (std::vector{castle->getExtraHP(), castle->getExtraDef(), castle->getExtraMDef(), castle->getExtraAttack()}),
        ElementsAre(34, 3, 10, 13));
}

TEST_F(BaseTest, ThePlayersOwnDefendersComeFromATeam) {
    PlayerWriter(player()).setHeros(Array::create({Hero::createWithString("1,0,1,0,1,2,1,1,1,0")}));
    PlayerWriter(player()).initTeam({"101,0", "102,1", "103,0"});
    CastleModel* castle = CastleModel::create(1, 1);
    EXPECT_TRUE(castle->setTeamid(102));
    // An unknown team is refused and leaves the hero of team 102 in place.
    EXPECT_FALSE(castle->setTeamid(104));
    EXPECT_EQ(castle->getHero(), player()->findHeroById(1));
    EXPECT_EQ(castle->getTeamPower(), 448);
}

TEST_F(BaseTest, AReportEndsWithARankOrWithTheLoot) {
    const auto losses = [](const char* text) {
        const BattlefieldReport* report = BattlefieldReport::createItemWithString(text);
        return std::vector{report->get_rank(), report->get_gold(), report->get_wood(), report->get_stone()};
    };
    // The fourth field decides what the rest means: 0 is followed by a rank, 1 by gold, wood and
    // stone. Loot that is missing reads as 0.
    EXPECT_THAT(losses("1400,77,raider,0,1,12"), ElementsAre(12, 0, 0, 0));
    EXPECT_THAT(losses("1400,77,raider,1,1,300,50,20"), ElementsAre(0, 300, 50, 20));
    EXPECT_THAT(losses("1400,77,raider,1,1"), ElementsAre(0, 0, 0, 0));
    // A comma would split the record, so a name carries it as x44, which is turned back only after
    // the split.
    EXPECT_EQ(BattlefieldReport::createItemWithString("1400,77,Rx44 the raider,0,1,12")->get_nickname(),
              "R, the raider");
}

}  // namespace

TEST_F(BaseTest, LeavingTheDefenceChoiceWithNoTeamDefendingTakesThePreviewOffTheCastle) {
    PlayerWriter(player()).setHeros(Array::create({Hero::createWithString("1,0,1,0,1,2,1,1,1,0")}));
    PlayerWriter(player()).initTeam({"101,1", "102,0", "103,0"});
    PlayerWriter(player()).setDefendTeam(0);
    CastleModel* model = CastleModel::create(3, 2);
    MCSprite* castle = stage(base_drawing::createCastle(model, model->getPortrait(false)));
    PvPSetTeamLayer* layer = stage(PvPSetTeamLayer::create());
    listenTo({events::kPvpBuildingSetteam, events::kPvpBuildingBack});
    layer->show(castle);
    // Showing the layer puts the hero of team 101 on the castle as a preview, although defence
    // team 0 means that nobody defends yet.
    ASSERT_EQ(model->getHero(), player()->findHeroById(1));

    tap(layer->getChildByName("ui_complete"));
    // The choice goes out as an event only. The player's defence team is still 0 at this point, so
    // the model has to lose the previewed hero and its power again.
    EXPECT_EQ(model->getHero(), nullptr);
    EXPECT_EQ(model->getTeamPower(), 0);
    EXPECT_THAT(takeEvents(), ElementsAre(std::string(events::kPvpBuildingSetteam) + "=101", events::kPvpBuildingBack));
}

TEST_F(BaseTest, TheEditorsCastleAsksForADefenceTeamThatNoSlotHoldsOrThatNoHeroDefendsOnceUpgraded) {
    PlayerWriter(player()).setHeros(Array::create({Hero::createWithString("1,0,1,0,1,2,1,1,1,0")}));
    PlayerWriter(player()).initTeam({"101,1", "102,0", "103,0"});
    const auto castleOf = [](const PvPBuildingLayer* editor) {
        MCSprite* castle = nullptr;
        for (const Node* layer : editor->getChildren()) {
            if (auto* found = layer->getChildByName<MCSprite>("castle")) castle = found;
        }
        return castle;
    };
    const auto asks = [&castleOf](const PvPBuildingLayer* editor) {
        const MCSprite* castle = castleOf(editor);
        // Without a castle this gives false as well, just like a castle that does not ask.
        return castle && ::testing::Value(describeChildren(castle->getSprite()),
                                          ::testing::Contains("ui_click_to_set_defendteam"));
    };
    const auto editorDefendedBy = [this](int team) {
        // Set before the layer is shown, because the castle's picture depends on the defence team.
        PlayerWriter(player()).setDefendTeam(team);
        PvPBuildingLayer* editor = stage(PvPBuildingLayer::create());
        editor->show(base_layout::create(7, 1, 1, {}));
        return editor;
    };

    // A team that no slot holds, and the slots' own teams, the second one without a hero.
    for (const auto& [team, asked] : {std::pair{104, true}, std::pair{101, false}}) {
        PvPBuildingLayer* editor = editorDefendedBy(team);
        EXPECT_EQ(asks(editor), asked) << team;
        // Taken off the stage before the next editor is made, so that the events sent below are
        // meant for one editor alone.
        editor->removeFromParent();
    }
    PvPBuildingLayer* editor = editorDefendedBy(102);
    EXPECT_FALSE(asks(editor));

    // Upgraded, the castle without a defending hero asks; a new defence team shows its plain picture.
    MCSprite* castle = castleOf(editor);
    ASSERT_NE(castle, nullptr);
    dispatch(events::kPvpBuildingUpgrade, castle);
    // The command names the building by the id 7 from the layout, and the level rises with the
    // answer.
    EXPECT_EQ(answer("upgradebuilding;0;1;2;3;4;5"), "upgradebuilding;7");
    EXPECT_EQ(castle->getModel<CastleModel>()->getLevel(), 2);
    EXPECT_TRUE(asks(editor));
    // Team 102 still has no hero, so the plain picture comes from the answer to the new choice and
    // not from a defender.
    dispatch(events::kPvpBuildingSetteam, 102);
    EXPECT_EQ(answer("setdefendteam;0"), "setdefendteam;102");
    EXPECT_FALSE(asks(editor));
}
