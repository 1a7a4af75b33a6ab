// The rewards settled before a battle fall out of the demons that die.

#include "battle/hud/RewardDrops.h"
#include "core/GameTypes.h"
#include "tests/core/CoreTest.h"

namespace {

class RewardDropsTest : public CoreTest {
protected:
    /// Without demons each reward waits for as many defeats as there are rewards before it.
    void defeat(RewardDrops& drops, int times) {
        for (int i = 0; i < times; ++i) drops.onDefeat({160, 380}, layer_);
    }

    RefPtr<Node> layer_ = Node::create();
};

// The index waits on a reward that has no picture: nothing drops for it, and what follows it does not drop either.
TEST_F(RewardDropsTest, AKindWithoutAPictureDropsNothingAndHoldsBackTheRest) {
    const struct_gain gold{.kind = kItemGold, .mid = 0, .count = 50, .amount = 50};
    RewardDrops known({gold, {.kind = kItemMaterial, .mid = 1}}, 0);
    defeat(known, 1);
    EXPECT_EQ(layer_->getChildrenCount(), 1);
    defeat(known, 3);
    EXPECT_EQ(layer_->getChildrenCount(), 2) << "one drop for each reward, however many demons fall";

    layer_->removeAllChildren();
    RewardDrops unknown({{.kind = 12, .mid = 1}, gold}, 0);
    defeat(unknown, 4);
    EXPECT_EQ(layer_->getChildrenCount(), 0);
}

}  // namespace
