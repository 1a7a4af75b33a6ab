/*
 * Opens the VIP popup for an account with a chosen level and recharge, then reads the scale of its
 * bar and its labels out of the node tree. The account is the shared Player, so it has to be
 * written before the popup is created and put back after each test.
 */
#include "features/shop/VipInfoPopup.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "tests/ui/UiTest.h"

namespace {

class VipInfoPopupTest : public UiTest {
protected:
    // The Player outlives the test, so a level left here would carry over into later tests.
    ~VipInfoPopupTest() override {
        PlayerWriter(Player::getInstance()).setVIP(0);
        PlayerWriter(Player::getInstance()).setRecharged(0);
    }

    static VipInfoPopup* open(int level, int recharged) {
        PlayerWriter(Player::getInstance()).setVIP(level);
        PlayerWriter(Player::getInstance()).setRecharged(recharged);
        VipInfoPopup* popup = VipInfoPopup::create();
        popup->prepare();
        return popup;
    }
    // Finds the bar by its picture, exactly two levels below the popup. It returns null if the bar
    // is not there, so the tests assert it before they read the scale.
    static Sprite* bar(Node* popup) {
        for (Node* header : popup->getChildren()) {
            for (Node* part : header->getChildren()) {
                auto* sprite = dynamic_cast<Sprite*>(part);
                if (sprite && sprite->getImageName() == "ui_vip_experience_bar.png") return sprite;
            }
        }
        return nullptr;
    }
};

TEST_F(VipInfoPopupTest, TheBarMeasuresTheWayToTheNextLevelWithoutAnEnd) {
    // The sample table asks 400 points for level 2.
    const RefPtr<VipInfoPopup> halfway = open(1, 200);
    ASSERT_TRUE(bar(halfway));
    EXPECT_FLOAT_EQ(bar(halfway)->getScaleX(), 0.5f);
    EXPECT_EQ(dynamic_cast<Label*>(findNode(halfway, "vipProgress"))->getString(), "200/400");

    // 900 / 400 = 2.25: the scale is not capped at 1, and the level stays 1 because it is written
    // directly and not worked out from the points.
    const RefPtr<VipInfoPopup> beyond = open(1, 900);
    EXPECT_FLOAT_EQ(bar(beyond)->getScaleX(), 2.25f);
}

// No next level is left to measure against, so the scale is a plain 1 whatever the recharge, and
// the progress label is absent rather than empty.
TEST_F(VipInfoPopupTest, AtTheHighestLevelTheBarIsFullAndHasNoNumbers) {
    const RefPtr<VipInfoPopup> top = open(10, 12000);
    ASSERT_TRUE(bar(top));
    EXPECT_FLOAT_EQ(bar(top)->getScaleX(), 1.0f);
    EXPECT_EQ(findNode(top, "vipProgress"), nullptr);
}

TEST_F(VipInfoPopupTest, EachLevelAboveTheFirstNamesItsRequirementAndTheLevelBelow) {
    const RefPtr<VipInfoPopup> popup = open(0, 0);
    // Level 0 needs nothing; level 2 builds on level 1.
    EXPECT_FALSE(findNode(popup, "Needs 0 VIP points"));
    EXPECT_TRUE(findNode(popup, "Needs 100 VIP points"));
    EXPECT_TRUE(findNode(popup, "Everything of VIP 1, and"));
}

}  // namespace
