/*
 * Holds what the ranking entries have in common, and builds the hero to show from its kind, star
 * and level.
 */
#pragma once

#include <string>

#include "model/units/Hero.h"

/// Another player, as every ranking shows one.
class RankedPlayer : public Ref {
public:
    // `level` is the player's and `heroLevel` the hero's. A hero without a configuration row
    // becomes the placeholder of Hero::applyConfig.
    RankedPlayer(int ranking, const std::string& uid, const std::string& nickname, int level, int heroMid, int heroStar,
                 int heroLevel)
        : ranking_(ranking),
          uid_(uid),
          nickname_(nickname),
          level_(level),
          hero_(Hero::create(heroMid, heroStar, heroLevel)) {}

    /// Counted from 1.
    PROPERTY(int, Ranking, ranking_, 0);
    READONLY_PROPERTY(std::string, Uid, uid_);
    READONLY_PROPERTY(std::string, Nickname, nickname_);
    PROPERTY(int, Level, level_, 0);
    PROPERTY(RefPtr<Hero>, Hero, hero_);
    PROPERTY(int, Star, star_, 0);
};
