/*
 * Shows how many fragments of one gear the player holds against the number a merge takes, and runs
 * the merge. The button only sends the command; the answer lowers the counts, puts the new piece
 * in the bag, asks for the result popup and redraws the cell. Touches are split by column, the
 * picture opening a preview and the rest toggling the selection.
 */
#include "roster/gear/GearFragPageItem.h"

#include "core/NetManager.h"
#include "engine/services/Analytics.h"
#include "features/bag/GearMergeResultPopup.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "model/bag/GearFragment.h"
#include "model/bag/GearManager.h"
#include "model/bag/ItemManager.h"
#include "model/notices/NewSignManager.h"
#include "model/replies/GearReplies.h"
#include "roster/gear/GearRules.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

namespace {

constexpr float kAvatarColumn = 60;

}  // namespace

GearFragPageItem* GearFragPageItem::create(GearFragment* fragment) {
    return make<GearFragPageItem>(fragment);
}

bool GearFragPageItem::init(GearFragment* fragment) {
    fragment_ = fragment;
    view_ = ui::add(this, VLUIView::load("template_gear_fragment_item.plist"));
    view_->setNode("gearNameText", fragment->getNameLabel(12, false));
    view_->setNode("avatar", fragment->getAvatar());
    view_->setText("property1Text", gear_rules::statText(*fragment, 0));
    view_->setText("property2Text", gear_rules::statText(*fragment, 1));
    view_->addMenuHandlers("mergeMenu", {this, &GearFragPageItem::merge});
    updateMergeState();
    return true;
}

// An exact match is enough: 30/30 shows the merge button, 29/30 the notice instead. Call this
// again after a change of the amount, as the cell does not watch its fragment.
void GearFragPageItem::updateMergeState() {
    const bool enough = fragment_->getAmount() >= fragment_->getMergeNum();
    view_->setText("amountText", formatText("%d/%d", fragment_->getAmount(), fragment_->getMergeNum()));
    view_->setPartVisible("inSufficientText", !enough);
    view_->setPartVisible("mergeMenu", enough);
}

// Listens only from its own request to the answer. Cells of other fragments share this command,
// and one that listened all the time would book their merge on its own fragment.
void GearFragPageItem::merge() {
    onReply(commands::kMergeGear, this, &GearFragPageItem::onMerge);
    sendCommand(commands::kMergeGear, fragment_->getMid());
}

void GearFragPageItem::onMerge(const Reply& reply) {
    stopReplies(commands::kMergeGear, this);
    const MergeGearReply merged = MergeGearReply::read(reply);
    const int code = merged.code;
    // The fragments are in the bag.
    if (outcome::settleUnknown(code, {}, Stake::kGear | Stake::kBag)) return;

    const int mid = fragment_->getMid();
    const Player* player = Player::getInstance();
    engine::analytics::event("gearMerge", {{"gearFragMergeMid", std::to_string(mid)},
                                           {"userLevel", std::to_string(player->getLevel())},
                                           {"starBeforeMerge", std::to_string(fragment_->getStar())},
                                           {"userID", player->getUid()}});
    const int used = fragment_->getMergeNum();
    // The cell's pile and the count in ItemManager are lowered separately, both by one merge: 35
    // fragments at 30 a merge leave 5, and updateMergeState then hides the button.
    fragment_->setAmount(fragment_->getAmount() - used);
    Gear* gear = Gear::create(mid, 0, merged.gearId, 0);
    GearManager::getInstance()->addGear(gear);
    ItemManager::getInstance()->updateItem(kItemGearFragment, mid, -used);
    ContentView::askFrom(this, GearMergeResultPopup::create(gear));
    updateMergeState();
    dispatch(events::kUpdateGearMergeStatus);
    // The badge follows the server's mask, which the merge may have cleared.
    NewSignManager::getInstance()->update();
}

bool GearFragPageItem::onSelect(Touch* touch) {
    if (touch && convertToNodeSpace(touch->getLocation()).x < kAvatarColumn) {
        // A level 0 piece of the same mid, with id 0, gives the information panel something to
        // show before any merge.
        dispatch(events::kShowGearInfo, Gear::create(fragment_->getMid(), 0, 0, 0));
        return false;
    }
    selected_ = !selected_;
    return true;
}
