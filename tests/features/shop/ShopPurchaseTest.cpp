#include "core/Events.h"
#include "core/NetManager.h"
#include "features/shop/ShopItem.h"
#include "model/PlayerWriter.h"
#include "tests/model/ModelTest.h"

namespace {

/// A purchase against the hand-answered server.
class ShopPurchaseTest : public ModelTest {
protected:
    // Commands that a test of a screen left waiting would reach this test's server first.
    ShopPurchaseTest() { NetManager::sharedNetManager()->dropCommands(); }

    static Node* find(Node* root, std::string_view name) {
        if (root->getName() == name) return root;
        for (Node* child : root->getChildren()) {
            if (Node* found = find(child, name)) return found;
        }
        return nullptr;
    }
};

// The merchant's next reply, his timed renewal among them, replaces every cell of his list, also one whose purchase
// is still on its way; the server has charged it, so its answer must reach the account all the same.
TEST_F(ShopPurchaseTest, AMerchantCellReplacedWhileBuyingStillBooksTheAnswer) {
    PlayerWriter(player()).setGold(5000);
    PlayerWriter(player()).setCrystal(40);

    RefPtr<ShopItem> cell = stage(ShopItem::createFromOffer(
        {.id = 3, .kind = 2, .mid = 2, .gold = 1500, .diamonds = 0, .bought = false, .amount = 2}));
    tap(find(cell, "boughtBtn"));
    cell->removeFromParent();
    cell = nullptr;
    step(0.1);

    listenTo({events::kUpdatePlayer});
    EXPECT_EQ(answer("buyitem;0;3500;30;2;2;1;2"), "buyitem;1;3");
    EXPECT_EQ(player()->getGold(), 3500);
    EXPECT_EQ(player()->getCrystal(), 30);
    EXPECT_FALSE(takeEvents().empty());
}

}  // namespace
