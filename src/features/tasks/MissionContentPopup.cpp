/*
 * Lists the missions and lets the player claim the reward of an accomplished one. A loaded list
 * and the list that comes back with a claim take the same path: both are sent out as
 * kRefreshMissions, and handlerMissionStr builds new cells from the records, sorts them and shows
 * them. A cell is therefore short-lived and may be released by the event that it sends itself. The
 * reward is credited from the mission's own data, and only after a complete success reply.
 */
#include "features/tasks/MissionContentPopup.h"

#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/TextConfigs.h"
#include "core/Utils.h"
#include "engine/events/Event.h"
#include "engine/values/Values.h"
#include "features/tasks/TaskRules.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/bag/ItemManager.h"
#include "model/notices/NewSignManager.h"
#include "model/progress/Mission.h"
#include "model/replies/RewardReplies.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr Size kPanelSize{250, 355};
constexpr Size kListSize{250, 350};
constexpr Size kCellSize{250, 67};
constexpr Point kListPosition{17, 20};
constexpr Point kUnitIconPosition{-1, -3};

// The event carries an engine Array, so each record is wrapped in an engine String.
Array* missionRecords(const std::vector<std::string>& missions) {
    Array* records = Array::create();
    for (const std::string& record : missions) records->add(String::create(record));
    return records;
}

}  // namespace

MissionItem* MissionItem::create(Mission* mission) {
    return construct<MissionItem>(mission);
}

MissionItem::MissionItem(Mission* mission) : mission_(mission) {}

// The view is built on the first call, so a cell that was never shown has none. Later calls only
// refresh it.
void MissionItem::show() {
    if (!view_) {
        view_ = ui::add(this, VLUIView::load("template_mission_item.plist"));
        view_->addButtonHandler("acceptBtn", {this, &MissionItem::getRewards});
    }
    if (const Dictionary* reward = mission_->getReward()) {
        const int kind = reward->integer("type");
        Sprite* icon = ItemManager::getInstance()->getSprite(kind, reward->integer("mid"), reward->integer("param1"),
                                                             reward->integer("param2"));
        view_->setNode("avatar", icon);
        // Set after the icon is in its slot, so that this position is the one that lasts.
        if (kind == kItemHero || kind == kItemSoldier) icon->setPosition(kUnitIconPosition);
    }
    const bool done = mission_->getAccomplished();
    view_->setPartVisible("progressing", !done);
    view_->setPartVisible("acceptBtn", done);
    std::string status;
    if (done) {
        // The counter is for unfinished missions of at least two steps: 3 of 10 reads "3/10",
        // while a goal of 1 leaves the status empty.
        status = Configs::getText("tip_mission_accomplished");
    } else if (mission_->getParam() >= 2 && mission_->getShowProgress()) {
        status = formatText("%d/%d", mission_->getRecord(), mission_->getParam());
    }
    view_->setText("missionStatus", status);
    view_->setText("missionDesc", TextConfigs::getMissionDesc(mission_->getType(), mission_->getSubType()));
}

// Listens before it sends, so that the answer cannot come too early to be heard.
void MissionItem::getRewards() {
    if (!mission_->getAccomplished()) return;
    onReply(commands::kGetMissionReward, this, &MissionItem::onGetRewards);
    sendCommand(commands::kGetMissionReward, mission_->getId());
    // Stops a second tap from sending the claim again. The cell never enables the button itself;
    // the next list brings new cells.
    view_->button("acceptBtn")->disable();
}

// Every cell that claims hears every reply, so each one checks the id, and a cell stops listening only once its own
// reply is in: two cells may claim before the first answer comes. A failure need not carry an id: it then belongs to
// the cells that asked, which are the only ones listening, and they listen on.
void MissionItem::onGetRewards(const Reply& reply) {
    const MissionRewardReply claim = MissionRewardReply::read(reply);
    if (claim.code == Reply::kNetworkFailure) return outcome::reportUnknown(Stake::kRewards);
    if (claim.named && claim.missionId != mission_->getId()) return;
    if (claim.named) stopReplies(commands::kGetMissionReward, this);
    // A reply that is not a complete success for this mission credits nothing and leaves the list
    // alone; the player is told that the outcome is unknown.
    if (claim.code != Reply::kSuccess || !claim.named || !claim.whole) {
        return outcome::reportUnknown(Stake::kRewards);
    }
    // The refresh event below makes the popup replace its cells, which can drop the last reference
    // to this one before the method returns.
    const RefPtr<MissionItem> keepAlive = this;
    AudioUtils::playEffect("main_receive_reward.mp3");
    showTip("tip_get_mission_reward_success");
    std::vector<Reward> rewards;
    if (const Dictionary* reward = mission_->getReward()) {
        rewards.push_back(
            {reward->integer("type"), reward->integer("mid"), reward->integer("param1"), reward->integer("param2")});
    }
    account::takeRewards(rewards);
    dispatch(events::kRefreshMissions, missionRecords(claim.missions));
}

MissionContentPopup* MissionContentPopup::create() {
    return make<MissionContentPopup>();
}

bool MissionContentPopup::init() {
    if (!ContentPopup::init(Configs::getText("ui_reward"))) return false;
    Node* panel = ui::add(this, ui::panel(ui::Panel::kAlpha, kPanelSize), {size_.width / 2, 12}, anchor::kBottom);
    addListMask(panel);
    listenAlways(events::kRefreshMissions, &MissionContentPopup::handlerMissionStr);
    return true;
}

void MissionContentPopup::onEnter() {
    onReply(commands::kLoadMission, this, &MissionContentPopup::onLoadMissions);
    sendCommand(commands::kLoadMission);
    ContentPopup::onEnter();
    if (guide::inPhase(guide::Phase::kMissions)) guide::playStep(guide::missions::kMissionsShown);
}

// Leaving the popup ends the guide's missions phase, whether or not a reward was claimed.
void MissionContentPopup::onExit() {
    stopReplies(commands::kLoadMission, this);
    ContentPopup::onExit();
    NewSignManager::getInstance()->update();
    if (guide::inPhase(guide::Phase::kMissions)) guide::nextPhase();
}

void MissionContentPopup::onLoadMissions(const Reply& reply) {
    const MissionListReply list = MissionListReply::read(reply);
    if (list.code == Reply::kNetworkFailure) {
        NetManager::handleErrorMessage(list.code);
        return;
    }
    // Other failure codes pass silently and leave the present cells in place.
    if (list.code == Reply::kSuccess) dispatch(events::kRefreshMissions, missionRecords(list.missions));
}

// An event without an array still replaces the cells, and so empties the list. Empty records make
// no cell.
void MissionContentPopup::handlerMissionStr(Event* event) {
    cells_ = Array::create();
    if (const Array* records = event->getObject<Array>()) {
        for (const String* record : records->items<String>()) {
            if (!record->text().empty()) cells_->add(MissionItem::create(Mission::create(record->text())));
        }
    }
    sortMissionItems(cells_);
    if (!list_) {
        list_ = PageView::create(kListSize, kCellSize);
        list_->setIsSinglePage(true);
        list_->hidePageNum();
        list_->hideScrollBar();
        ui::add(this, list_.get(), kListPosition);
    }
    list_->setColumns(1);
    // The row count follows the cells, so the single page always has room for all of them.
    list_->setRows(cells_->count());
    list_->setItems(Utils::copyArray(cells_));
    list_->setWithAnimation(false);
    list_->show(0, true);
}

// The order is worked out on plain pairs that stand in the same positions as the cells, so each
// returned index leads straight back to its cell.
void MissionContentPopup::sortMissionItems(Array* cells) {
    std::vector<std::pair<int, bool>> missions;
    // Holds a reference to every cell, as clear() would otherwise release those that only the
    // array owns.
    std::vector<RefPtr<MissionItem>> before;
    for (MissionItem* cell : cells->items<MissionItem>()) {
        missions.emplace_back(cell->getMission()->getOrder(), cell->getMission()->getAccomplished());
        before.emplace_back(cell);
    }
    cells->clear();
    for (const int index : task_rules::missionDisplayOrder(missions)) cells->add(before[static_cast<size_t>(index)]);
}
