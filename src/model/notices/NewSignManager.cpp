/*
 * Fetches a bit mask of new things from the server, turns its changes into events and puts badges
 * on nodes. update() sends the request, onUpdate() stores the answer, and Notify() compares it
 * with the mask announced last, so that listeners hear only of changes. The badge methods do not
 * read the mask: the caller says whether to show, and the offset and scale chosen last apply.
 */
#include "model/notices/NewSignManager.h"

#include <bitset>

#include "core/Events.h"
#include "core/NetManager.h"
#include "core/TextureUtils.h"
#include "engine/render/Sprite.h"
#include "model/Looks.h"
#include "model/Session.h"
#include "model/replies/ListReply.h"

namespace {

constexpr int kBadgeZ = 300;

// Indexed by bit number, so the order has to follow NewSignType.
constexpr const char* kSignEvents[kNewSignTypeCount] = {
    events::kMailNewSign,        events::kMissionNewSign,          events::kGearMergeNewSign, events::kSoulMergeNewSign,
    events::kFriendApplyNewSign, events::kFriendSendEnergyNewSign, events::kDailyTaskNewSign, events::kFreeSummon,
};

// The range is tested before the lookup, so a bit of -1 or 32 gives false instead of reaching
// outside the bitset.
bool hasBit(int mask, int bit) {
    const std::bitset<32> bits(static_cast<unsigned>(mask));
    return bit >= 0 && bit < static_cast<int>(bits.size()) && bits[static_cast<size_t>(bit)];
}

}  // namespace

NewSignManager* NewSignManager::getInstance() {
    return Session::current().get<NewSignManager>();
}

void NewSignManager::update() {
    sendSilently(commands::kLoadNewTip);
    onReply(commands::kLoadNewTip, this, &NewSignManager::onUpdate);
}

void NewSignManager::onUpdate(const Reply& reply) {
    // Each update() registers the handler again, so it is removed here, even when the answer turns
    // out to be a failure.
    stopReplies(commands::kLoadNewTip, this);
    const NewTipReply tip = NewTipReply::read(reply);
    if (tip.code != Reply::kSuccess) return;
    mask_ = tip.mask;
    Notify();
    dispatch(events::kUpdateHeroMsgStatus, mask_);
}

void NewSignManager::Notify() {
    for (int bit = 0; bit < kNewSignTypeCount; ++bit) {
        // The XOR keeps the bits that differ. With 5 announced and 6 received it gives 3: bit 0
        // raises its event with false and bit 1 with true.
        if (hasBit(mask_ ^ notifiedMask_, bit)) dispatch(kSignEvents[bit], hasBit(mask_, bit));
    }
    notifiedMask_ = mask_;
}

bool NewSignManager::getStateByType(int bit) const {
    return hasBit(mask_, bit);
}

std::string NewSignManager::getEventTypeNameByTypeID(int bit) const {
    return bit >= 0 && bit < kNewSignTypeCount ? kSignEvents[bit] : "";
}

void NewSignManager::addNewSign(Node* node) const {
    // The tag tells that a badge is already there, so repeated calls do not stack badges. An
    // existing badge keeps its place and scale.
    if (!node || node->getChildByTag(kBadgeTag)) return;
    Sprite* badge = TextureUtils::getSprite("ui_main_new_sign.png");
    badge->setScale(scale_);
    looks::addCentered(node, badge, Point{node->getWidth(), node->getHeight()} + offset_, kBadgeZ, kBadgeTag);
}

void NewSignManager::removeNewSign(Node* node) const {
    if (node) node->removeChildByTag(kBadgeTag);
}

void NewSignManager::updateNewSign(Node* node, bool show) const {
    if (show) {
        addNewSign(node);
    } else {
        removeNewSign(node);
    }
}

void NewSignManager::setTabularType() {
    offset_ = {-5, -16};
    scale_ = 1.1f;
}

void NewSignManager::setCircleButtonType() {
    offset_ = kCircleOffset;
}
