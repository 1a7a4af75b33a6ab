/*
 * Tests the screen that merges souls into a unit, from its entry to the server's answer. The
 * fixture loads a bag through a scripted reply, gives the player 1000 gold and enters the screen
 * with a chosen soul. The tests then look at the screen's direct children, call merge and check
 * the soul, the gold and the button after a second visit, an unclear reply and an exit.
 */
#include "core/Commands.h"
#include "model/PlayerWriter.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Soul.h"
#include "roster/detail/HeroInfo.h"
#include "roster/souls/HeroSoulDetail.h"
#include "tests/model/ModelTest.h"
#include "ui/buttons/FixedButton.h"

namespace {

/// The screen of soul 1, a hero of 30 souls for 500 gold, and of soul 112, a soldier of 15 souls for 200.
class SoulDetailTest : public ModelTest {
protected:
    SoulDetailTest() : container_(stage(Node::create())), screen_(HeroSoulDetail::create()) {
        ItemManager::getInstance()->loadItems(kItemSoul);
        answer("loaditem;0;2;3,0,1,60;3,0,112,15");
        PlayerWriter(player()).setGold(1000);
    }

    // The soul has to be set before enter. No exit comes between two visits, so leftovers of the
    // first would be counted by the second.
    void visit(Soul* soul) {
        screen_->setSoul(soul);
        screen_->enter(container_);
        step(0.5);
    }

    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (Node* child : screen_->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        }
        return found;
    }

    // at throws when there is no button, so the test fails instead of reading past the end.
    FixedButton* mergeButton() const { return all<FixedButton>().at(0); }
    static Soul* soul(int mid, int amount) { return Soul::create(Item::create(kItemSoul, mid, amount)); }

    RefPtr<Node> container_;
    RefPtr<HeroSoulDetail> screen_;
};

TEST_F(SoulDetailTest, ASecondVisitShowsOnlyTheSecondSoul) {
    visit(soul(1, 10));
    EXPECT_FALSE(mergeButton()->isEnabled());
    visit(soul(1, 30));
    EXPECT_EQ(all<FixedButton>().size(), 1U);
    EXPECT_EQ(all<HeroInfo>().size(), 1U);
    EXPECT_TRUE(mergeButton()->isEnabled());
}

// The screen tells no refusal apart, so any code but success leaves the outcome unknown; so does a cut success.
TEST_F(SoulDetailTest, AnUnknownOutcomeChangesNothingLeavesTheButtonOffAndReloads) {
    Soul* hero = soul(1, 60);
    visit(hero);
    for (const char* reply : {"soulmerge;41", "soulmerge;0"}) {
        // Called directly, because after the first round the button is off and could not be
        // tapped.
        screen_->merge();
        EXPECT_FALSE(mergeButton()->isEnabled());
        EXPECT_EQ(answer(reply), "soulmerge;1") << reply;
        EXPECT_EQ(takeToast(), "Answer lost");
        EXPECT_EQ(hero->getAmount(), 60);
        EXPECT_EQ(player()->getGold(), 1000);
        EXPECT_FALSE(mergeButton()->isEnabled());
        // The reload fails as well, with code 1, so the heroes stay marked as outdated.
        EXPECT_EQ(answer("loadall;1"), "loadall");
        EXPECT_TRUE(player()->getHeroDirty());
    }
}

TEST_F(SoulDetailTest, AReplyAfterLeavingIsDropped) {
    Soul* hero = soul(1, 60);
    visit(hero);
    screen_->merge();
    screen_->exit(nullptr);
    answer("soulmerge;0;500");
    EXPECT_EQ(hero->getAmount(), 60);
    // Taking the reply in would have left 500 gold and 30 souls.
    EXPECT_EQ(player()->getGold(), 1000);
}

}  // namespace
