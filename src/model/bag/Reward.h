#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/EngineTypes.h"

/// Where a screen draws a reward's icon otherwise than the bag does.
struct RewardLook {
    /// A hero or soldier shows its level.
    bool unitLevel = false;
    /// Gold, diamonds, honour, wood and stone carry their amount.
    bool resourceAmount = true;
};

/// One thing that the player can receive, as replies and tables name it: "kind,id,amount,star".
struct Reward {
    /// An ITEM_TYPE.
    int kind = 0;
    int id = 0;
    /// For a hero or soldier, the level.
    int amount = 0;
    /// Only for a hero or soldier.
    int star = 0;

    /// Missing fields are 0.
    static Reward parse(std::string_view text);
    /// The reward strings of a list written as "([4,0,100],[5,0,20])", and the same parsed.
    static std::vector<std::string> splitList(std::string_view list);
    static std::vector<Reward> parseList(std::string_view list);

    /// Never null: what cannot be drawn shows the placeholder hero.
    Sprite* icon(RewardLook look = {}) const;
    /// Null for a kind, soul or gear that is unknown.
    Sprite* findIcon(RewardLook look = {}) const;
    /// Null for a kind, soul or gear that is unknown.
    Label* nameLabel(int fontSize = 12) const;
    std::string description() const;
    /// Adds it to the account mirror and announces the change.
    void grant() const;
    /// Adds it to the account mirror, for a caller that announces its changes once when it has made them all.
    void credit() const;

    bool operator==(const Reward&) const = default;
};
