/*
 * Shows one soul's card, its amount and a merge button, and carries out the merge. setSoul must
 * come before entering, because enter() rebuilds the screen from soul_. The button asks for
 * confirmation through soul_merge::offer, merge() sends the command, and a successful reply lowers
 * the amount, refreshes the footer and starts the celebration.
 */
#include "roster/souls/SoulDetail.h"

#include "core/NetManager.h"
#include "model/bag/Soul.h"
#include "model/replies/GrowthReplies.h"
#include "roster/detail/UnitInfo.h"
#include "roster/souls/SoulMerge.h"
#include "ui/Ui.h"

namespace {

constexpr Point kMergeButtonPosition{160, 17};
constexpr Point kAmountPosition{20, 17};
constexpr int kFooterZ = 101;

}  // namespace

bool SoulDetail::init() {
    if (!ContentView::init("souldetail")) return false;
    removeBackHomeMenu();
    layout_->addMenuHandler("topMenu", 0, {this, &SoulDetail::back});
    layout_->setText("title", Configs::getText(look_.title));
    return true;
}

void SoulDetail::setSoul(Soul* soul) {
    soul_ = soul;
}

void SoulDetail::enter(Node* container) {
    ContentView::enter(container);
    show();
}

void SoulDetail::exit(ContentView* next) {
    // A late reply would otherwise run onMerge on whichever soul had been set by then.
    stopReplies(commands::kSoulMerge, this);
    ContentView::exit(next);
}

void SoulDetail::back() {
    stopReplies(commands::kSoulMerge, this);
    dispatch(events::kPopContent);
}

// Each visit starts afresh, so that a second soul never shows beside the first.
void SoulDetail::show() {
    removeChild(mergeButton_);
    removeChild(card_);
    mergeButton_ = nullptr;
    card_ = nullptr;
    // showAmount replaces the old amount itself, so it is removed here only when there is no soul
    // to show.
    if (!soul_) return removeChild(amount_);

    mergeButton_ =
        ui::add(this, FixedButton::createSmall(Configs::getText("ui_merge"), {this, &SoulDetail::mergePopup}),
                kMergeButtonPosition, kFooterZ);
    mergeButton_->setEnabled(soul_merge::isReady(soul_));
    showAmount();
    card_ = ui::add(this, look_.createCard(soul_), UnitInfo::kPosition);
}

void SoulDetail::showAmount() {
    removeChild(amount_);
    amount_ = ui::add(this, TextureUtils::getAmountPortion(soul_->getSynthAmount(), soul_->getAmount()),
                      kAmountPosition, anchor::kLeft, kFooterZ);
}

void SoulDetail::mergePopup() {
    soul_merge::offer(this, soul_, {this, &SoulDetail::merge});
}

void SoulDetail::merge() {
    // The handler is in place before the command goes out, so that no reply can be missed.
    onReply(commands::kSoulMerge, this, &SoulDetail::onMerge);
    sendCommand(commands::kSoulMerge, soul_->getMid());
    mergeButton_->disable();
}

// After a failure the button stays off until the next visit.
void SoulDetail::onMerge(const Reply& reply) {
    stopReplies(commands::kSoulMerge, this);
    const SoulMergeReply merged = SoulMergeReply::read(reply);
    if (merged.code != Reply::kSuccess) return soul_merge::showFailure(merged.code);

    soul_merge::apply(soul_, merged.gold);
    // Tested after apply has taken the souls: at 10 a merge, 25 leave 15 and the button comes
    // back, while 15 leave 5 and it stays off.
    mergeButton_->setEnabled(soul_merge::isReady(soul_));
    showAmount();
    soul_merge::present(this, soul_);
}
