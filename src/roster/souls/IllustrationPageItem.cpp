/*
 * Draws one soul as a card and merges from it when enough souls are there. The button asks for
 * confirmation through soul_merge::offer, merge() sends the command, and a successful reply lowers
 * the amount, redraws the card and starts the celebration. The reply handler is registered from
 * merge() until the reply arrives or the card exits.
 */
#include "roster/souls/IllustrationPageItem.h"

#include "core/NetManager.h"
#include "model/bag/Soul.h"
#include "model/replies/GrowthReplies.h"
#include "roster/souls/SoulMerge.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"
#include "ui/screens/HomeScene.h"

namespace {
constexpr Point kMergeButtonPosition{117, 46};
constexpr float kPressedScale = 0.9f;
}  // namespace

IllustrationPageItem* IllustrationPageItem::create(Soul* soul) {
    return make<IllustrationPageItem>(soul);
}

bool IllustrationPageItem::init(Soul* soul) {
    // A null soul fails here, which is why the other methods use soul_ without testing it.
    if (!soul) return false;
    soul_ = soul;
    return true;
}

void IllustrationPageItem::show() {
    // onMerge calls this again on a card already drawn, so the old picture and button must go
    // first.
    removeAllChildren();
    mergeButton_ = nullptr;
    ui::add(this, soul_->getIllustration(), {0, 0}, anchor::kBottomLeft, 0);
    if (!soul_merge::isReady(soul_)) return;
    mergeButton_ = FixedButton::createCustom(ui::sprite("ui_circle_button_combine0.png"),
                                             ui::sprite("ui_circle_button_combine1.png"),
                                             {this, &IllustrationPageItem::MergePopup});
    ui::add(this, ui::named(mergeButton_.get(), "mergeSoul"), kMergeButtonPosition, 1);
}

// Every tap opens the soul.
bool IllustrationPageItem::onSelect(Touch* /*touch*/) {
    return true;
}

void IllustrationPageItem::onTouchBegan() {
    if (!disabled_) setScale(kPressedScale);
}

// A reply that comes after the card has gone is not the card's to show.
void IllustrationPageItem::onExit() {
    stopReplies(commands::kSoulMerge, this);
    PageViewItem::onExit();
}

void IllustrationPageItem::MergePopup() {
    soul_merge::offer(this, soul_, {this, &IllustrationPageItem::merge});
}

void IllustrationPageItem::merge() {
    // Registered before the command is sent, so that no reply can arrive unheard.
    onReply(commands::kSoulMerge, this, &IllustrationPageItem::onMerge);
    sendCommand(commands::kSoulMerge, soul_->getMid());
    // Prevents a second merge while the first is unanswered. After a failure the button stays off,
    // since only success reaches show().
    if (mergeButton_) mergeButton_->disable();
}

void IllustrationPageItem::onMerge(const Reply& reply) {
    stopReplies(commands::kSoulMerge, this);
    const SoulMergeReply merged = SoulMergeReply::read(reply);
    if (merged.code != Reply::kSuccess) return soul_merge::showFailure(merged.code);

    soul_merge::apply(soul_, merged.gold);
    // Rebuilt with the new count; it keeps a button only while another merge is possible.
    show();
    if (ContentView* screen = HomeScene::get()->getCurrentContent()) soul_merge::present(screen, soul_);
}
