/*
 * Builds friends from server records or from separate values, and draws their avatars. Both record
 * forms pass through readFriend, which takes the position of the hero's three fields, and end in
 * the `create` that takes values.
 */
#include "model/social/Friend.h"

#include "core/Record.h"
#include "model/units/UnitLooks.h"

namespace {

// The shared fields are 0 to 5; from index 6 on, the two kinds of record differ.
enum Field { kUid, kNickname, kLevel, kVipLevel, kPower, kActiveTime, kFirstOtherField };

/// Both kinds of record begin alike and end with the hero's kind, level and star.
Friend* readFriend(const Record& record, int heroField) {
    return Friend::create(record.longInteger(kUid), record.freeText(kNickname), record.integer(kLevel),
                          record.integer(kVipLevel), record.integer(kPower), record.longInteger(kActiveTime),
                          record.integer(heroField), record.integer(heroField + 1), record.integer(heroField + 2));
}

}  // namespace

Friend* Friend::create(const std::string& text) {
    // Energy takes fields 6 to 8 and so moves the hero to 9 to 11; in a request the hero starts at
    // 6.
    enum { kHasEnergy = kFirstOtherField, kAcceptTime, kSendTime, kHeroMid };
    const Record record(text);
    Friend* entry = readFriend(record, kHeroMid);
    entry->hasEnergy_ = record.integer(kHasEnergy) >= 1;
    entry->acceptEnergyTime_ = record.longInteger(kAcceptTime);
    entry->sendEnergyTime_ = record.longInteger(kSendTime);
    return entry;
}

Friend* Friend::createRequest(const std::string& text) {
    return readFriend(Record(text), kFirstOtherField);
}

// The energy flag and times are not set here, so a request keeps their defaults.
Friend* Friend::create(int64_t uid, const std::string& nickname, int level, int vipLevel, int power, int64_t activeTime,
                       int heroMid, int heroLevel, int heroStar) {
    Friend* entry = construct<Friend>();
    entry->uid_ = uid;
    entry->nickname_ = nickname;
    entry->level_ = level;
    entry->vipLevel_ = vipLevel;
    entry->power_ = power;
    entry->activeTime_ = activeTime;
    entry->heroMid_ = heroMid;
    entry->heroLevel_ = heroLevel;
    entry->heroStar_ = heroStar;
    return entry;
}

Sprite* Friend::getAvatar(bool withLevel) const {
    Sprite* avatar = looks::heroBox(heroMid_, heroStar_);
    // This is the player's own level, not `heroLevel_`.
    if (withLevel) looks::addLevel(avatar, level_, looks::kAvatarLevel);
    return avatar;
}
