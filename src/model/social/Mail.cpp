/*
 * Parses one mail record and keeps the body that arrives later. The constructor fills in what the
 * list shows, setText adds the body, and getRewards turns the stored reward strings into icons.
 */
#include "model/social/Mail.h"

#include "core/Record.h"
#include "engine/render/Sprite.h"
#include "engine/values/Array.h"
#include "engine/values/Parse.h"
#include "model/bag/Reward.h"

Mail::Mail(const std::string& text) {
    enum { kId, kSenderUid, kTitle, kRead, kTime, kAttachmentState, kHeroMid, kHeroStar };
    constexpr int kFieldsWithHero = 9;

    const Record record(text);
    id_ = record.longInteger(kId);
    // Must be set before the title, because isFromPlayer reads it.
    senderUid_ = record.text(kSenderUid);
    // A player's mail is titled with the sender's nickname; a system mail with the number of its title text.
    title_ = isFromPlayer() ? record.freeText(kTitle) : record.text(kTitle);
    read_ = record.integer(kRead) == 1;
    time_ = record.longInteger(kTime);
    attachmentState_ = record.integer(kAttachmentState);
    // With any other number of fields, the hero's kind and star stay at -1.
    if (record.size() == kFieldsWithHero) {
        heroMid_ = record.integer(kHeroMid);
        heroStar_ = record.integer(kHeroStar);
    }
}

bool Mail::isFromPlayer() const {
    return engine::toInt64(senderUid_) != 0;
}

void Mail::setText(const std::string& text) {
    text_ = text;
    // A separate flag lets an empty body count as fetched.
    hasText_ = true;
}

// Builds new icons on each call.
Array* Mail::getRewards() const {
    if (rewards_.empty()) return nullptr;
    Array* icons = Array::create();
    for (const std::string& reward : rewards_) icons->add(Reward::parse(reward).icon());
    return icons;
}
