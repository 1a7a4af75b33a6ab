/*
 * Writes a reward as four numbers with commas between them and reads it back, alone or from a
 * bracketed list.
 */
#include "devserver/world/Reward.h"

#include <fmt/core.h>

#include "devserver/world/Text.h"

namespace devserver {

std::string Reward::record() const {
    return fmt::format("{},{},{},{}", static_cast<int>(kind), id, amount, star);
}

Reward Reward::parse(std::string_view text) {
    std::vector<int> numbers = integersIn(text);
    // Missing numbers become 0 and extra ones are dropped: "4,0,500" is 500 gold with star 0.
    numbers.resize(4);
    return {static_cast<Kind>(numbers[0]), numbers[1], numbers[2], numbers[3]};
}

std::vector<Reward> Reward::parseList(std::string_view text) {
    std::vector<Reward> rewards;
    while (!text.empty()) {
        const std::string_view group = text.substr(0, text.find_first_of(")]"));
        if (!integersIn(group).empty()) rewards.push_back(parse(group));
        // Steps over the closing bracket too, which the last group may lack.
        text.remove_prefix(std::min(group.size() + 1, text.size()));
    }
    return rewards;
}

}  // namespace devserver
