/*
 * Turns an array of attack reports into cards, sorts them by time and shows them in a one-column
 * list. The content takes its array once, when it is created; without one it asks the server for
 * the reports and leaves the list layer empty. A card keeps its report and picks its texts from
 * two facts, loot or ladder and fallen or held. Its button opens nothing itself: it dispatches an
 * event, and the hub answers with the matching arena list.
 */
#include "pvp/hub/BattlefieldReportContent.h"

#include "core/NetManager.h"
#include "core/Utils.h"
#include "model/pvp/BattlefieldReport.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/HomeScene.h"

namespace {

constexpr float kContentHeight = 380;
constexpr Size kListSize{310, 370};
constexpr Size kCardSize{320, 100};
constexpr Point kListPosition{10, 55};
constexpr float kInfoEdge = 60;
constexpr int kCardBackgroundOpacity = 190;

}  // namespace

BattlefieldReportItem* BattlefieldReportItem::create(BattlefieldReport* report) {
    return make<BattlefieldReportItem>(report);
}

bool BattlefieldReportItem::init(BattlefieldReport* report) {
    report_ = report;
    view_ = ui::add(this, VLUIView::load("template_battlefield_report_item.plist"));
    Node* background = ui::add(view_.get(), ui::panel(ui::Panel::kAlpha, {290, 65}), {5, 5}, anchor::kBottomLeft, 1);
    background->setOpacity(kCardBackgroundOpacity);
    // Hidden first, as the layout is shared by the four outcomes; a fallen base in a loot attack
    // is the one case that shows it again, with the amounts of gold, wood and stone.
    view_->setPartVisible("displayLayer", false);

    const std::string& nickname = report->get_nickname();
    // Every type but kLadder counts as loot. The button's handler makes the same test, so its
    // label and the list it leads to agree; change both together.
    const bool loot = report->get_type() != BattlefieldReport::kLadder;
    const bool fell = report->get_state() != BattlefieldReport::kHeld;
    view_->button("gotoBtn")->setOption(Configs::getText(loot ? "ui_goto_loot" : "ui_goto_ladder"));
    if (loot) {
        view_->setText("title", Configs::getText(fell ? "ui_loot_defend_failure" : "ui_loot_defend_success"));
        view_->setText("descText", Configs::getText(
                                       fell ? "ui_loot_defend_failure_desc" : "ui_loot_defend_success_desc", nickname));
        if (fell) {
            view_->setPartVisible("displayLayer", true);
            view_->setNumber("goldNum", report->get_gold());
            view_->setNumber("woodNum", report->get_wood());
            view_->setNumber("stoneNum", report->get_stone());
        }
    } else if (fell) {
        view_->setText("title", Configs::getText("ui_ladder_defend_failure"));
        view_->setText("descText", Configs::getText("ui_ladder_defend_failure_desc", nickname, report->get_rank()));
    } else {
        view_->setText("title", Configs::getText("ui_ladder_defend_success"));
        view_->setText("descText", Configs::getText("ui_ladder_defend_success_desc", nickname));
    }
    view_->setText("timeText", Utils::roughHourStr(report->get_generate_time()));
    view_->addButtonHandler("gotoBtn", {this, &BattlefieldReportItem::gotoBtnHandler});
    return true;
}

bool BattlefieldReportItem::onSelect(Touch* touch) {
    // The touch is measured in the card's own space, so scrolling does not move the edge: x = 40
    // is refused, x = 60 is taken. A null touch skips the test and toggles the card.
    if (touch && convertToNodeSpace(touch->getLocation()).x < kInfoEdge) return false;
    selected_ = !selected_;
    return true;
}

void BattlefieldReportItem::gotoBtnHandler() {
    dispatch(report_->get_type() != BattlefieldReport::kLadder ? events::kGotoLoot : events::kGotoLadder);
}

BattlefieldReportContent* BattlefieldReportContent::create(Array* reports) {
    return make<BattlefieldReportContent>(reports);
}

bool BattlefieldReportContent::init(Array* reports) {
    if (!InfoContainer::init(kContentHeight)) return false;
    reports_ = reports;
    setTitle(Configs::getText("ui_title_battlefield_report"));
    // Must exist before the page is shown, which begins by emptying this layer.
    listLayer_ = ui::add(this, Layer::create());
    showBattlefieldReportPage();
    return true;
}

void BattlefieldReportContent::onEnter() {
    InfoContainer::onEnter();
    HomeScene::get()->hideStatusBar(false, 0);
}

// Newest first: a card goes before another whose report is older.
bool BattlefieldReportContent::sortBattlefieldReports(Ref* card, Ref* other) {
    // True when the other card is older: 200 for this card against 100 for the other gives true.
    // Equal times give false both ways round, so neither card has to go first.
    return static_cast<BattlefieldReportItem*>(other)->getReport()->get_generate_time() <
           static_cast<BattlefieldReportItem*>(card)->getReport()->get_generate_time();
}

void BattlefieldReportContent::showBattlefieldReportPage() {
    listLayer_->removeAllChildren();
    if (!reports_) {
        // The hub hears the reply and keeps the new array, which it passes to the next report
        // screen it creates.
        sendCommand(commands::kLoadBattlefieldReport);
        return;
    }
    Array* cards = Array::create();
    for (int i = 0; i < reports_->count(); ++i) {
        auto* report = reports_->at<BattlefieldReport>(i);
        // A null entry ends the list here, and the reports after it get no card.
        if (!report) break;
        cards->add(BattlefieldReportItem::create(report));
    }
    Utils::quickSortArray(cards, 0, cards->count() - 1, &BattlefieldReportContent::sortBattlefieldReports);

    // The member's reference keeps the list alive when the layer is emptied above, so it is set up
    // once and then only refilled.
    if (!listView_) {
        listView_ = ui::named(PageView::create(kListSize, kCardSize), "reportList");
        listView_->setColumns(1);
        listView_->setIsSinglePage(true);
        listView_->hidePageNum();
        listView_->setPosition(kListPosition);
        listView_->hideScrollBar();
    }
    // One column means one row for each card: five reports make five rows.
    listView_->setRows(cards->count());
    listView_->setItems(cards);
    listLayer_->addChild(listView_);
    listView_->show(0, true);
}
