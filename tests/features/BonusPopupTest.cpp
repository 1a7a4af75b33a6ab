// Claiming a chest of the daily tasks.

#include "core/NetManager.h"
#include "features/tasks/BonusPopup.h"
#include "model/PlayerWriter.h"
#include "tests/model/ModelTest.h"
#include "ui/popup/PopupManager.h"

namespace {

class BonusPopupTest : public ModelTest {
protected:
    BonusPopupTest() {
        NetManager::sharedNetManager()->dropCommands();
        setTable("daily_task_reward", "id;score;reward\n1;30;([4,0,2000,0],[5,0,10,0])");
        PlayerWriter(player()).setGold(0);
    }
};

// The close button does nothing while a claim is on its way, so that its reply still reaches the account.
TEST_F(BonusPopupTest, AClaimOnItsWayKeepsThePopupUntilItsReply) {
    BonusPopup* popup = BonusPopup::create("Chest", 1);
    PopupManager::getInstance()->push(popup, 0);
    popup->setEnabled(true);
    popup->onConfirm();
    popup->onCancel();
    step(1);
    EXPECT_EQ(answer("getdailytaskreward;0;1;4,0,2000,0"), "getdailytaskreward;1");
    EXPECT_EQ(player()->getGold(), 2000);
}

}  // namespace
