/*
 * Lists the rewards of one daily task chest and claims them from the server. A tap sets claiming_
 * and starts a short delay, after which the confirm callback runs claim; onGetBonus then clears
 * the flag and settles the answer. While the flag is set, cancel and touch ends don't reach the
 * dialog. The list is filled from the config, but the account receives what the reply names.
 */
#include "features/tasks/BonusPopup.h"

#include "campaign/BonusItem.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "features/tasks/TaskRules.h"
#include "model/UnknownOutcome.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Reward.h"
#include "model/replies/RewardReplies.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr Size kFrameSize{274, 241};
constexpr Size kListSize{230, 55};
constexpr Size kCellSize{60, 55};
constexpr Point kListPosition{25, 55};
constexpr Color kNeedColor{99, 75, 40};

void grant(const Reward& reward) {
    ItemManager::getInstance()->process_Add_Item_To_User(reward.kind, reward.id, reward.amount, reward.star);
}

}  // namespace

BonusPopup* BonusPopup::create(const std::string& title, int chest) {
    return make<BonusPopup>(title, chest);
}

bool BonusPopup::init(const std::string& title, int chest) {
    addTitledFrame(title);
    layout_->addMenuHandlers("cancelBtn", {this, &BonusPopup::onCancel});
    Node* panel = layout_->node("scale9bg");
    panel->setContentSize({245, 60});
    panel->setPositionY(110);
    centreBox(kFrameSize);
    chest_ = chest;

    FixedButton* claim = FixedButton::createSmall(Configs::getText("ui_get_bonus"), {this, &BonusPopup::onConfirm});
    confirmButton_ = ui::named(claim, "claim");

    int score = 0;
    rewards_ = Array::create();
    if (const ConfigTable* rows = configs()->getConfigByKey("daily_task_reward")) {
        for (const ConfigRow* row : rows->items<ConfigRow>()) {
            // A chest without a row leaves the score at 0 and the list empty.
            if (row->integer("id") != chest) continue;
            score = row->integer("score");
            for (const std::string& reward : task_rules::bracketedRewards(row->text("reward"))) {
                rewards_->add(BonusItem::create(reward));
            }
        }
    }
    ui::add(this, ui::label(Configs::getText("ui_gain_desc", score), 14, kNeedColor), {130, 139}, anchor::kCenter);
    confirmCallback = [this] { this->claim(); };

    Node* holder = ui::add(this, ui::group({274, 16}), {137, 38}, anchor::kBottomLeft);
    ui::add(holder, claim, {0, -5});

    list_ = PageView::create(kListSize, kCellSize, rewards_);
    list_->setIsVertical(false);
    list_->setIsSinglePage(true);
    list_->setRows(1);
    // One row with a column for each reward keeps them side by side. Four cells of 60 need 240,
    // more than the 230 of the view.
    list_->setColumns(rewards_->count());
    list_->hidePageNum();
    list_->hideScrollBar();
    list_->setWithAnimation(true);
    list_->show(0);
    ui::add(this, list_.get(), kListPosition);
    return true;
}

void BonusPopup::setEnabled(bool enabled) {
    if (enabled) {
        confirmButton_->enable();
    } else {
        confirmButton_->disable();
    }
}

void BonusPopup::onConfirm() {
    // Set at the tap and not when the command goes out, so the popup can't be cancelled during the
    // delay either.
    claiming_ = true;
    runAction(act::after(kCloseSeconds, {this, &BonusPopup::callConfirmHandler}));
}

// A popup that closed before its reply came would leave the rewards that the server granted out of the account.
void BonusPopup::onCancel() {
    if (!claiming_) Dialog::onCancel();
}

void BonusPopup::onTouchEnded(Touch* touch) {
    if (!claiming_) Dialog::onTouchEnded(touch);
}

void BonusPopup::claim() {
    // The handler is registered before the command is sent, so that the reply finds it.
    onReply(commands::kGetDailyTaskReward, this, &BonusPopup::onGetBonus);
    sendCommand(commands::kGetDailyTaskReward, chest_);
}

void BonusPopup::onGetBonus(const Reply& reply) {
    stopReplies(commands::kGetDailyTaskReward, this);
    // Cleared before the code is looked at, so the popup can be closed again after a failure too.
    claiming_ = false;
    const DailyTaskRewardReply chest = DailyTaskRewardReply::read(reply);
    switch (chest.code) {
        case Reply::kSuccess:
            for (const Reward& reward : chest.rewards) grant(reward);
            showTip("ui_gain_succ");
            // Chests count from 1 and the event from 0: chest 3 sends 2.
            dispatch(events::kDisableBonusAnimation, chest_ - 1);
            close();
            return;
        // Nothing is granted and the popup stays open.
        case results::kNotEnough: showTip("ui_no_enough_score"); return;
        // Any other code, a network failure included, leaves open whether the server granted the
        // rewards, so it is reported as unknown instead of as a refusal.
        default: outcome::reportUnknown(Stake::kRewards); return;
    }
}
