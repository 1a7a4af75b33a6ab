// A friend's cell taking the friend's gift of energy.

#include "core/NetManager.h"
#include "engine/widgets/MenuItem.h"
#include "features/friends/FriendItem.h"
#include "model/PlayerWriter.h"
#include "model/social/Friend.h"
#include "tests/model/ModelTest.h"
#include "ui/layout/VLUIView.h"

namespace {

class FriendItemTest : public ModelTest {
protected:
    FriendItemTest() {
        NetManager::sharedNetManager()->dropCommands();
        setTable("system", "key;value\nenergy_per_act;2\nsend_energy_daily_limit;10\naccept_energy_daily_limit;10");
        PlayerWriter writer(player());
        writer.setFullEnergy(60);
        writer.setEnergy(40);
        writer.setEnergyReceived(4);
    }
};

// The account changes before anyone hears of it, and the player's update comes once, after the gift's own event, so
// that what listens to it finds the friend with no gift waiting.
TEST_F(FriendItemTest, AnAcceptedGiftIsAnnouncedOnceAfterItsOwnEvent) {
    FriendItem* item = stage(FriendItem::create(Friend::create("77,Pip,5,0,900,0,1,0,0,1,1,1")));
    item->show();
    listenTo({"event_accept_energy", "event_upate_player"});
    for (const RefPtr<Node>& child : item->getChildren()) {
        if (auto* view = dynamic_cast<VLUIView*>(child.get()))
            dynamic_cast<MenuItem*>(view->getNode("acceptBtn"))->activate();
    }
    EXPECT_EQ(answer("acceptenergy;0"), "acceptenergy;77");
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"event_accept_energy", "event_upate_player"}));
    EXPECT_EQ(player()->getEnergy(), 42);
    EXPECT_EQ(player()->getEnergyReceived(), 6);
    EXPECT_FALSE(item->getFriend()->getHasEnergy());
}

}  // namespace
