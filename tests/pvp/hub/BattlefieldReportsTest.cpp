#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/values/Array.h"
#include "model/pvp/BattlefieldReport.h"
#include "pvp/hub/BattlefieldReportContent.h"
#include "tests/core/CoreTest.h"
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

}  // namespace
