#include "core/Events.h"
#include "core/NetManager.h"
#include "engine/values/Array.h"
#include "features/bag/ConsumableItem.h"
#include "model/Session.h"
#include "model/bag/Consumable.h"
#include "model/bag/ItemManager.h"
#include "tests/model/ModelTest.h"

namespace {

/// A pile used from its cell, against the hand-answered server.
class ConsumableUseTest : public ModelTest {
protected:
    ConsumableUseTest() {
        NetManager::sharedNetManager()->dropCommands();
        setTable("consumable", "mid;star;name;usableInBag;sellPrice\n1;2;Apple;1;100\n4;1;Gold Sack;1;50");
        Session::begin();
        player()->setUid("7");
        player()->setDeviceId("dev");
        receive("loadconsumables;0;2;1,1,0;4,5,0");
    }

    static Consumable* owned(int mid) {
        Array* list = ItemManager::getInstance()->getItems(kItemConsumable);
        return list ? list->find<Consumable>([mid](const Consumable* c) { return c->getMid() == mid; }) : nullptr;
    }
};

// The reply's last field is the new total, not a gain; the account is announced once; a pile that runs out asks its
// list to take its cell away, and another keeps what is left of it.
TEST_F(ConsumableUseTest, AUseTakesTheNewTotalAndAnnouncesItOnce) {
    struct Case {
        int mid;
        int pile;
        const char* reply;
        std::vector<std::string> events;
        int left;
    };
    const Case cases[] = {
        {4, 5, "useconsumable;0;4;4;5000", {events::kUpdatePlayer}, 4},
        {1, 1, "useconsumable;0;1;0;42", {events::kUpdatePlayer, std::string(events::kConsumableUsedup) + "=0"}, 0},
    };
    listenTo({events::kUpdatePlayer, events::kConsumableUsedup});
    for (const Case& use : cases) {
        Consumable* consumable = owned(use.mid);
        ASSERT_NE(consumable, nullptr) << use.mid;
        const RefPtr<ConsumableItem> cell = ConsumableItem::create(consumable);
        cell->setAmount(use.pile);
        cell->useBtnHandler();
        EXPECT_EQ(answer(use.reply), "useconsumable;" + std::to_string(use.mid));
        EXPECT_EQ(takeEvents(), use.events) << use.mid;
        EXPECT_EQ(cell->getAmount(), use.left) << use.mid;
        takeToast();
    }
    EXPECT_EQ(player()->getGold(), 5000);
    EXPECT_EQ(player()->getEnergy(), 42);
    EXPECT_EQ(ItemManager::getInstance()->getConsumableCount(4), 4);
}

}  // namespace
