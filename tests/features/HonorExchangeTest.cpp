#include "core/Configs.h"
#include "core/Events.h"
#include "core/NetManager.h"
#include "features/honor/HonorExchangeItem.h"
#include "model/PlayerWriter.h"
#include "model/Session.h"
#include "model/bag/Consumable.h"
#include "model/bag/GearManager.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Reward.h"
#include "tests/model/ModelTest.h"

namespace {

constexpr int kHonorAfter = 900;

/// An exchange against the hand-answered server, on an account whose bag is loaded.
class HonorExchangeTest : public ModelTest {
protected:
    HonorExchangeTest() { NetManager::sharedNetManager()->dropCommands(); }

    void freshAccount() {
        Session::begin();
        player()->setUid("7");
        player()->setDeviceId("dev");
        GearManager::getInstance()->setDirty(false);
        receive("loadconsumables;0;1;1,5,0");
        for (const auto& [kind, reply] :
             {std::pair{kItemMaterial, "loaditem;0;1;2,0,2,4"}, std::pair{kItemSoul, "loaditem;0;1;3,0,112,3"},
              std::pair{kItemGearFragment, "loaditem;0;1;8,0,2,1"}}) {
            ItemManager::getInstance()->loadItems(kind);
            answer(reply);
        }
        takeEvents();
    }

    /// What a reward may change: the totals, the bag, whether the roster and the gear are stale, and the events
    /// raised meanwhile.
    std::vector<int> account() {
        const Player& p = *player();
        ItemManager* bag = ItemManager::getInstance();
        return {p.getGold(),
                p.getCrystal(),
                p.getHonor(),
                p.getWood(),
                p.getStone(),
                p.getHeroNum(),
                p.getSoldierNum(),
                bag->getItem(kItemMaterial, 2)->amount,
                bag->getItem(kItemSoul, 112)->amount,
                bag->getItem(kItemGearFragment, 2)->amount,
                bag->getConsumableCount(1),
                p.getHeroDirty(),
                p.getSoldierDirty(),
                GearManager::getInstance()->getDirty(),
                static_cast<int>(takeEvents().size())};
    }
};

// The exchange credits its offer as every other reward is credited, and then takes the honour total of the reply,
// which already counts an honour offer; it announces the change once.
TEST_F(HonorExchangeTest, AnOfferOfEachKindIsCreditedAsAnyReward) {
    listenTo({events::kUpdateGearStatus, events::kUpdatePlayer});
    const std::pair<const char*, const char*> offers[] = {
        {"[0, 1, 30, 2]", "0,1,30,2"}, {"[1, 12, 1, 3]", "1,12,1,3"},
        {"[2, 2, 3]", "2,2,3"},        {"[3, 112, 5]", "3,112,5"},
        {"[4, 0, 100]", "4,0,100"},    {"[5, 0, 20]", "5,0,20"},
        {"[6, 0, 30]", "6,0,30"},      {"[7, 2]", "7,2"},
        {"[8, 2, 3]", "8,2,3"},        {"[9, 1, 2]", "9,1,2"},
        {"[10, 0, 4]", "10,0,4"},      {"[11, 0, 5]", "11,0,5"},
    };
    for (const auto& [offer, reward] : offers) {
        freshAccount();
        Reward::parse(reward).grant();
        PlayerWriter(player()).setHonor(kHonorAfter);
        const std::vector<int> expected = account();

        freshAccount();
        PlayerWriter(player()).setHonor(1000);
        const RefPtr<ConfigRow> row = Configs::parseProperties(std::string("4;") + offer + ";100;0;3;0",
                                                               "index;item;honor;level;dailynum;totalnum");
        const RefPtr<HonorExchangeItem> cell = HonorExchangeItem::create(row);
        cell->exchange();
        EXPECT_EQ(answer("honorexc;0;" + std::to_string(kHonorAfter) + ";4;1;1"), "honorexc;4") << offer;
        EXPECT_EQ(account(), expected) << offer;
        EXPECT_EQ(player()->getHonorExcStatus(4), (Player::ExchangeCounts{1, 1})) << offer;
    }
}

}  // namespace
