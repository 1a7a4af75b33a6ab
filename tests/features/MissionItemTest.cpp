// Claiming the rewards of missions, cell by cell.

#include "core/NetManager.h"
#include "features/tasks/MissionContentPopup.h"
#include "model/PlayerWriter.h"
#include "model/progress/Mission.h"
#include "tests/model/ModelTest.h"

namespace {

class MissionItemTest : public ModelTest {
protected:
    MissionItemTest() {
        // A screen of an earlier test may have left its command on its way.
        NetManager::sharedNetManager()->dropCommands();
        setTable("mission", "type;subtype;param;order;reward\n2;3;10;1;([4,0,500,0])\n2;4;5;2;([4,0,30,0])");
        PlayerWriter(player()).setGold(0);
    }

    MissionItem* cell(const char* record) {
        MissionItem* item = stage(MissionItem::create(Mission::create(record)));
        item->show();
        return item;
    }
};

// Two cells claim before the first answer comes: each is told of its own claim, whichever answer comes first.
TEST_F(MissionItemTest, EachCellHearsItsOwnClaimWhenTwoClaimsCross) {
    listenTo({"event_refresh_missions"});
    cell("8,2,3,10,1")->getRewards();
    cell("9,2,4,5,1")->getRewards();
    answerTogether({"getmissionreward;0;9;1;8,2,3,10,1", "getmissionreward;0;8;0"});
    EXPECT_EQ(player()->getGold(), 530);
    EXPECT_EQ(takeEvents().size(), 2U);
}

}  // namespace
