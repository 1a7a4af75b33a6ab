// The heroes that a player may borrow for a campaign battle.

#include "devserver/features/Assistants.h"

#include <algorithm>

#include "devserver/Feature.h"

namespace devserver {
namespace {

constexpr size_t kAssistantsOffered = 6;

// Friends come first, and then whoever is nearest in level.
Response loadAssistants(Request& request) {
    Account& player = request.player();
    const auto isFriend = [&](const Account* other) { return isFriendOf && isFriendOf(player, *other); };

    std::vector<Account*> lenders = request.world.players();
    std::erase_if(lenders, [&](Account* other) { return other == &player || other->currentTeam().heroId == 0; });
    std::ranges::stable_sort(lenders, {}, [&](const Account* other) {
        return std::pair(!isFriend(other), std::abs(other->level - player.level));
    });
    lenders.resize(std::min(lenders.size(), kAssistantsOffered));

    return Response(true).addList(lenders, [&](Account* other) {
        const Unit& hero = other->hero(other->currentTeam().heroId);
        return record(other->uid, other->nickname, isFriend(other), hero.id, hero.mid, hero.level, hero.star,
                      hero.skills[0], hero.skills[1], hero.skills[2]);
    });
}

const Feature kFeature([](Features& f) { f.command("loadassistant", loadAssistants); });

}  // namespace
}  // namespace devserver
