/*
 * Shows one tab as two pictures laid over each other, of which one is visible, and a badge that
 * depends on how many completed rewards the activity reports. The count is read when the tab
 * enters the scene and then follows the manager's update events until it leaves.
 */
#include "features/activities/ActHeadItem.h"

#include "engine/events/Event.h"
#include "model/notices/ActivitiesManager.h"
#include "ui/Ui.h"

namespace {

constexpr int kBadgeZ = 100;
constexpr Point kTabPictureOffset{-5, 0};
constexpr Point kBadgePosition{75, 54};

}  // namespace

ActHeadItem* ActHeadItem::create(int actId, Sprite* normal, Sprite* selected) {
    return make<ActHeadItem>(actId, normal, selected);
}

ActHeadItem* ActHeadItem::create(int actId, const std::string& normal, const std::string& selected) {
    return create(actId, TextureUtils::getSprite(normal), TextureUtils::getSprite(selected));
}

bool ActHeadItem::init(int actId, Sprite* normal, Sprite* selected) {
    // A missing picture refuses the tab before anything is stored, so the other methods can use
    // both sprites without testing them.
    if (!normal || !selected) return false;
    actId_ = actId;
    normalSprite_ = normal;
    selectedSprite_ = selected;
    setContentSize(normal->getContentSize());
    ui::add(this, normal, kTabPictureOffset, anchor::kBottomLeft);
    ui::add(this, ui::hidden(selected), kTabPictureOffset, anchor::kBottomLeft);
    return true;
}

void ActHeadItem::setChosen(bool chosen) {
    selected_ = chosen;
    selectedSprite_->setVisible(chosen);
    normalSprite_->setVisible(!chosen);
}

bool ActHeadItem::onSelect(Touch* /*touch*/) {
    return true;
}

void ActHeadItem::onEnter() {
    PageViewItem::onEnter();
    // The tab hears no events while it is out of the scene, so the count is read afresh on each
    // entry.
    completed_ = ActivitiesManager::getInstance()->getCompletedActNum(actId_);
    showNewSign();
    listen(ActivitiesManager::getInstance()->getUpdateEvents(actId_), &ActHeadItem::onActRefreshed);
}

void ActHeadItem::onExit() {
    // Uses the same event name as onEnter, which depends on actId_; the id must not change in
    // between.
    stopListening(ActivitiesManager::getInstance()->getUpdateEvents(actId_));
    PageViewItem::onExit();
}

void ActHeadItem::onActRefreshed(Event* event) {
    completed_ = event->getInteger();
    showNewSign();
}

// Can be called repeatedly: the badge is made when first needed, kept by badge_ after its removal,
// and added only when it has no parent.
void ActHeadItem::showNewSign() {
    if (completed_ == 0) {
        if (badge_) badge_->removeFromParent();
        return;
    }
    if (!badge_) badge_ = TextureUtils::getSprite("ui_main_new_sign.png");
    if (!badge_->getParent()) ui::add(this, badge_.get(), kBadgePosition, kBadgeZ);
}
