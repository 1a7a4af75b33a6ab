#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/NetManager.h"
#include "engine/values/Array.h"
#include "model/pvp/BattlefieldReport.h"
#include "pvp/hub/BattlefieldReportContent.h"
#include "pvp/hub/ConquerContent.h"
#include "tests/core/CoreTest.h"
#include "tests/model/ModelTest.h"
#include "ui/list/PageView.h"

namespace {

using ::testing::ElementsAre;

class BattlefieldReportsTest : public CoreTest {
protected:
    static PageView* findList(Node* node) {
        for (const RefPtr<Node>& child : node->getChildren()) {
            if (auto* list = dynamic_cast<PageView*>(child.get())) return list;
            if (PageView* found = findList(child.get())) return found;
        }
        return nullptr;
    }

    /// The attackers' names, card by card, of a panel opened with reports of these times and names.
    static std::vector<std::string> shownOrder(const std::vector<std::pair<int64_t, std::string>>& reports) {
        Array* list = Array::create();
        for (const auto& [time, name] : reports) {
            list->add(BattlefieldReport::createItemWithString(std::to_string(time) + ",7," + name + ",0,0,3"));
        }
        const RefPtr<BattlefieldReportContent> panel = BattlefieldReportContent::create(list);
        const PageView* cards = findList(panel.get());
        std::vector<std::string> names;
        for (int i = 0; cards && i < cards->getItemCount(); ++i) {
            names.push_back(cards->getItems()->at<BattlefieldReportItem>(i)->getReport()->get_nickname());
        }
        return names;
    }
};

// Newest first, and two reports of one time change places as the list's quick sort leaves them.
TEST_F(BattlefieldReportsTest, ThePanelShowsTheNewestFirstInTheOrderOfTheListsQuickSort) {
    EXPECT_THAT(shownOrder({{100, "Ash"}, {300, "Birch"}, {200, "Cedar"}}), ElementsAre("Birch", "Cedar", "Ash"));
    EXPECT_THAT(shownOrder({{100, "Ash"}, {100, "Birch"}}), ElementsAre("Birch", "Ash"));
    EXPECT_THAT(shownOrder({{300, "Cedar"}, {100, "Ash"}, {100, "Birch"}}), ElementsAre("Cedar", "Birch", "Ash"));
}

/// The hub's list of reports against the hand-answered server.
class ConquerReportsTest : public ModelTest {
protected:
    ConquerReportsTest() { NetManager::sharedNetManager()->dropCommands(); }

    std::vector<std::string> load(const std::string& reply) {
        sendCommand(commands::kLoadBattlefieldReport);
        EXPECT_EQ(answer(reply), "loadbattlefieldreport");
        return each<BattlefieldReport>(hub_->getReports(), &BattlefieldReport::get_nickname);
    }

    RefPtr<ConquerContent> hub_ = ConquerContent::create();
};

// A list whose count came but whose last report was cut, a ladder report before its rank or a raid before its stone,
// is no list: the toast of a lost answer, and the reports shown before stay.
TEST_F(ConquerReportsTest, AListCutInsideItsLastReportIsNoList) {
    ASSERT_THAT(load("loadbattlefieldreport;0;2;100,7,Ash,0,0,3;200,8,Birch,1,1,350,120,80"),
                ElementsAre("Ash", "Birch"));
    for (const char* cut :
         {"loadbattlefieldreport;0;2;300,7,Cedar,0,0,3;400,8,Dove,0,1",
          "loadbattlefieldreport;0;2;300,7,Cedar,0,0,3;400,8,Dove,1,1,350,120", "loadbattlefieldreport;0;1;400,8,Do"}) {
        EXPECT_THAT(load(cut), ElementsAre("Ash", "Birch")) << cut;
        EXPECT_EQ(takeToast(), "No network") << cut;
    }
    EXPECT_THAT(load("loadbattlefieldreport;0;1;400,8,Dove,0,1,5"), ElementsAre("Dove"));
    EXPECT_THAT(load("loadbattlefieldreport;0;0"), IsEmpty());
}

}  // namespace
