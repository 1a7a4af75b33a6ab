/*
 * Draws one row of the daily task list and takes the player to the place where that task is done.
 * The static data comes from a config row in init, while the progress is set from outside and
 * drawn by updateItem, which must be called after each change. A finished task reports its points
 * by event instead of calling its popup. The button handler picks a screen by task id, and then
 * asks the popup to close by event too.
 */
#include "features/tasks/DailyTaskItem.h"

#include "core/TextConfigs.h"
#include "model/Looks.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "ui/Ui.h"
#include "ui/screens/HomeScene.h"

namespace {

constexpr float kIconHeight = 50;
constexpr float kIconDrop = 1.65f;

/// Task ids of the table, and where each one is done.
enum TaskKind {
    // Counting goes on from 1, so kVisitFriends is 13. The values are compared with the row's
    // "mid"; inserting a name in the middle would shift those after it and send their tasks to the
    // wrong screens.
    kBuyInShop = 1,
    kClearStage,
    kClearElite,
    kClearSpecialOne,
    kClearSpecialTwo,
    kFightLadder,
    kFightLoot,
    kBuildBase,
    kTrainHero,
    kUpgradeGear,
    kUseConsumable,
    kClearTrial,
    kVisitFriends,
};

// The limit itself is enough: with a configured level of 20, a player of level 20 passes.
bool hasReached(const char* levelKey) {
    return Player::getInstance()->getLevel() >= configs()->getSystemConfig(levelKey);
}

void open(CVIEW view) {
    HomeScene::get()->pushContent(view, true);
}

}  // namespace

DailyTaskItem* DailyTaskItem::create(ConfigRow* row) {
    return make<DailyTaskItem>(row);
}

bool DailyTaskItem::init(ConfigRow* row) {
    view_ = ui::add(this, VLUIView::load("template_daily_task_item.plist"));
    ui::add(view_.get(), ui::nineSlice("ui_scale9_alpha.png", {0, 0, 18, 17}, {4, 4, 10, 9}, {140, 20}), {60, 40},
            anchor::kBottomLeft, 0)
        ->setOpacity(190);
    view_->addButtonHandler("gotoBtn", {this, &DailyTaskItem::gotoBtnHandler});
    // Without a row the item is still valid but blank: mid_ stays 0, which matches no task, so its
    // button only closes the popup.
    if (!row) return true;
    mid_ = row->integer("mid");
    totalProcess_ = row->integer("total_process");
    gainScore_ = row->integer("gain_score");
    view_->setText("gain", Configs::getText("ui_daily_task_gain_score", gainScore_));
    view_->setText("process", Configs::getText("ui_daily_task_process", currentProcess_, totalProcess_));
    star_ = row->integer("star");
    view_->setNode("avatar", createIcon());
    view_->setText("name", TextConfigs::getDescByKey(mid_, "daily_task_name_%d"));
    view_->setText("descText", TextConfigs::getDescByKey(mid_, "daily_task_desc_%d"));
    return true;
}

// The empty sprite takes the size of the frame, so that the picture can be centred in it. The
// frame is added after the picture and therefore lies over its edges.
Node* DailyTaskItem::createIcon() const {
    looks::loadSheet("items.plist");
    Sprite* frame = TextureUtils::getSprite("item_border_%d.png", star_);
    Sprite* icon = Sprite::create();
    icon->setContentSize(frame->getContentSize());
    Sprite* picture = TextureUtils::getSprite("daily_task_avatar%d.png", mid_);
    // Brings the picture to a height of 50, so one 100 high is scaled by 0.5. The check avoids a
    // division by zero for a picture without height.
    if (picture->getHeight() > 0) picture->setScale(kIconHeight / picture->getHeight());
    ui::add(icon, picture, icon->getContentSize().center() - Point{0, kIconDrop}, anchor::kCenter);
    ui::add(icon, frame, {0, -kIconDrop}, anchor::kBottomLeft);
    return icon;
}

void DailyTaskItem::updateItem() {
    view_->setText("process", Configs::getText("ui_daily_task_process", currentProcess_, totalProcess_));
    FixedButton* go = view_->button("gotoBtn");
    const bool unfinished = currentProcess_ < totalProcess_;
    go->setVisible(unfinished);
    go->setEnabled(unfinished);
    view_->setPartVisible("finished_status", !unfinished);
    // Goes out on every call for a finished task, and DailyTaskPopup::addScore adds the points
    // each time it hears it.
    if (!unfinished) dispatch(events::kUpdateDailyTaskProcessbar, gainScore_);
}

void DailyTaskItem::gotoBtnHandler() {
    // The closing event at the end can release the popup and its rows, this one included, while
    // the handler is still running.
    const RefPtr<DailyTaskItem> keepAlive = this;
    switch (mid_) {
        case kBuyInShop: open(kViewShop); break;
        case kClearStage:
        case kClearElite: open(kViewDungeon); break;
        case kClearSpecialOne:
        case kClearSpecialTwo:
            if (hasReached("function_special_chapter_level")) {
                // The screen is pushed before the event is sent, as a listener that arrives with
                // the screen would miss an earlier one.
                open(kViewDungeon);
                dispatch(events::kGotoSpecial, mid_ == kClearSpecialOne ? 1 : 2);
            } else {
                showTip("tip_level_too_low");
            }
            break;
        case kFightLadder:
            open(kViewConquer);
            dispatch(events::kGotoLadder);
            break;
        case kFightLoot:
            open(kViewConquer);
            dispatch(events::kGotoLoot);
            break;
        case kBuildBase:
            open(kViewConquer);
            dispatch(events::kGotoEstablish);
            break;
        case kTrainHero: dispatch(events::kShowHeroDetail, Player::getInstance()->getActiveHero()); break;
        case kUpgradeGear: open(kViewGear); break;
        case kUseConsumable:
            open(kViewGear);
            dispatch(events::kGotoConsumable);
            break;
        case kClearTrial:
            if (hasReached("function_trial_level")) {
                open(kViewDungeon);
                dispatch(events::kGotoTrial);
            } else {
                showTip("tip_level_too_low");
            }
            break;
        case kVisitFriends: open(kViewFriends); break;
        default: break;
    }
    // Reached from every case, so the popup also closes when only the level tip was shown.
    dispatch(events::kCloseDailyTaskPopup);
}
