#pragma once

#include <cstdint>
#include <string>

#include "core/EngineTypes.h"

/// A friend, or a player who could become one. Times are on the server's clock.
class Friend : public Ref {
    /// The gifts change only through the model's writer.
    friend class RecordWriter;

public:
    /// From "uid,nickname,level,vip,power,activeTime,hasEnergy,acceptTime,sendTime,heroMid,heroLevel,heroStar".
    static Friend* create(const std::string& text);
    /// A request, recommendation or search result, which has no energy data.
    static Friend* create(int64_t uid, const std::string& nickname, int level, int vipLevel, int power,
                          int64_t activeTime, int heroMid, int heroLevel, int heroStar);
    /// The same from a record of those nine values.
    static Friend* createRequest(const std::string& text);

    READONLY_PROPERTY(int64_t, UID, uid_, 0);
    READONLY_PROPERTY(std::string, Nickname, nickname_);
    READONLY_PROPERTY(int, Level, level_, 0);
    READONLY_PROPERTY(int, VipLevel, vipLevel_, 0);
    PROPERTY(int, Power, power_, 0);
    READONLY_PROPERTY(int64_t, ActiveTime, activeTime_, 0);
    /// The friend has sent energy that is waiting to be accepted.
    READONLY_PROPERTY(bool, HasEnergy, hasEnergy_, false);
    READONLY_PROPERTY(int64_t, AcceptEnergyTime, acceptEnergyTime_, 0);
    READONLY_PROPERTY(int64_t, SendEnergyTime, sendEnergyTime_, 0);
    READONLY_PROPERTY(int, HeroMid, heroMid_, 0);
    READONLY_PROPERTY(int, HeroLevel, heroLevel_, 0);
    READONLY_PROPERTY(int, HeroStar, heroStar_, 0);

    /// The leading hero's picture, with the player's level.
    Sprite* getAvatar(bool withLevel) const;
};
