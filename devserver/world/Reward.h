#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace devserver {

enum class Kind {
    kHero,
    kSoldier,
    kItem,
    kSoul,
    kGold,
    kDiamond,
    kHonor,
    kGear,
    kFragment,
    kConsumable,
    kWood,
    kStone
};

/// Something to give or to pay. For a hero or a soldier the amount is its level.
struct Reward {
    Kind kind = Kind::kGold;
    int id = 0;
    int amount = 0;
    int star = 0;

    /// "kind,id,amount,star"
    std::string record() const;
    /// Reads up to four numbers in that order.
    static Reward parse(std::string_view text);
    /// Reads groups in round or square brackets: "(4,0,500,0)(9,1,2,0)".
    static std::vector<Reward> parseList(std::string_view text);

    static Reward gold(int amount) { return {Kind::kGold, 0, amount}; }
    static Reward diamonds(int amount) { return {Kind::kDiamond, 0, amount}; }
};

}  // namespace devserver
