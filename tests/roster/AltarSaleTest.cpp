/*
 * Sells a hero from the altar's sale page and changes the ticks before the server has answered.
 * The fixture fills the player's heroes first and then builds the page over them, and the test
 * drives it by tapping cards and handing in the reply. What is checked is that the reply applies
 * to the heroes named in the request, not to the ticks of the moment.
 */
#include "core/NetManager.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/units/Hero.h"
#include "roster/altar/AltarBottomBar.h"
#include "roster/altar/SalePage.h"
#include "roster/cells/UnitCell.h"
#include "tests/model/ModelTest.h"
#include "ui/list/PageView.h"

namespace {

/// Three one-star heroes on the sale page.
class AltarSaleTest : public ModelTest {
protected:
    AltarSaleTest() {
        PlayerWriter(player()).setGold(100);
        PlayerWriter(player()).setHeros(
            Array::create({Hero::createWithString("1,0,1,0,1,2,1,1,1,0"), Hero::createWithString("2,0,1,0,1,2,1,1,1,0"),
                           Hero::createWithString("3,0,1,0,1,2,1,1,1,0")}));
        bar_ = AltarBottomBar::create({});
        page_ = stage(SalePage::create(UnitKind::heroes(), bar_, [this] { ++sold_; }));
        step(1);
    }

    // Looks for the list among the page's direct children only and taps the card of that hero; an
    // id without a card taps nothing.
    void tick(int64_t id) {
        for (Node* child : page_->getChildren()) {
            auto* list = dynamic_cast<PageView*>(child);
            if (!list) continue;
            for (PageViewItem* cell : list->getItems()->items<PageViewItem>()) {
                if (dynamic_cast<UnitCell*>(cell)->getUnit()->getId() == id) tap(cell);
            }
        }
        step(0.1);
    }

    static std::vector<int64_t> heroIds() {
        return each<Hero>(Player::getInstance()->getHeros(), [](Hero* hero) { return hero->getId(); });
    }

    RefPtr<AltarBottomBar> bar_;
    SalePage* page_ = nullptr;
    int sold_ = 0;
};

TEST_F(AltarSaleTest, ASaleTakesTheHeroesThatWereOfferedEvenIfOthersWereTickedMeanwhile) {
    tick(1);
    page_->sell();
    // Without the overlay that waits for the answer, the cards can be ticked meanwhile.
    NetManager::sharedNetManager()->hideLoading();
    tick(2);
    // The request names hero 1 alone, although hero 2 is ticked by now. Removal must follow the
    // request, or hero 2 would be lost as well.
    EXPECT_EQ(answer("sellhero;0;600"), "sellhero;1");
    step(0.1);
    EXPECT_THAT(heroIds(), ElementsAre(2, 3));
    // The reply carries the new total, so the 100 from the setup is replaced, not added to.
    EXPECT_EQ(player()->getGold(), 600);
    EXPECT_EQ(sold_, 1);
}

}  // namespace
