/*
 * Turns the answers about the player's own base into plain structs. Field 0 of a reply is its
 * code, and each reader tells `Reply::code` how many fields a success must have: the index of the
 * last resource plus one. That index is fixed where no list comes first; for the whole base it
 * depends on the number of buildings, so `takeWholeList` moves the index past them.
 */
#include "model/replies/BaseReplies.h"

#include "core/Reply.h"

namespace {

// Offsets from the first resource, not indexes into the reply: the block starts at field 1 after a
// change and at field 5 after an addition.
enum ResourceField { kHonor, kGold, kDiamonds, kWood, kStone };
constexpr int kResourceFields = kStone + 1;
enum OwnBaseField { kProtection = 2, kDefendTeam, kBuildingCount };
enum AddField { kAddedId = 1, kAddedKind, kAddedPlace, kAddedLevel, kAddedResources };
enum ChangeField { kChangedResources = 1 };

BaseResources resourcesFrom(const Reply& reply, int first) {
    return {.honor = reply.integer(first + kHonor),
            .gold = reply.integer(first + kGold),
            .diamonds = reply.integer(first + kDiamonds),
            .wood = reply.integer(first + kWood),
            .stone = reply.integer(first + kStone)};
}

}  // namespace

account::Totals BaseResources::totals() const {
    return {.gold = gold, .diamonds = diamonds, .honor = honor, .wood = wood, .stone = stone};
}

std::optional<std::vector<std::string>> takeWholeList(const Record& reply, int& field) {
    if (!reply.holdsWholeList(field)) return std::nullopt;
    std::vector<std::string> list = reply.list(field);
    // Steps over the count and its records. A cut list returns earlier and leaves `field` on the
    // count.
    field += 1 + static_cast<int>(list.size());
    return list;
}

// A list cut short leaves nothing to find the resources by, so it is as short as a reply can be.
OwnBaseReply OwnBaseReply::read(const Reply& reply) {
    // With 2 buildings, field 4 holds the count, 5 and 6 the records, 7 to 11 the resources, and a
    // success needs 12 fields.
    int field = kBuildingCount;
    std::optional<std::vector<std::string>> buildings = takeWholeList(reply, field);
    // Members are initialised in the order written, so `buildings` is tested here before it is
    // moved from below.
    return {.code = reply.code(buildings ? field + kResourceFields : reply.size() + 1),
            .protectionSeconds = reply.integer(kProtection),
            .defendTeam = reply.integer(kDefendTeam),
            .buildings = std::move(buildings),
            .resources = resourcesFrom(reply, field)};
}

AddBuildingReply AddBuildingReply::read(const Reply& reply) {
    return {.code = reply.code(kAddedResources + kResourceFields),
            .id = reply.longInteger(kAddedId),
            .kind = reply.integer(kAddedKind),
            .place = reply.integer(kAddedPlace),
            .level = reply.integer(kAddedLevel),
            .resources = resourcesFrom(reply, kAddedResources)};
}

BuildingChangeReply BuildingChangeReply::read(const Reply& reply) {
    return {.code = reply.code(kChangedResources + kResourceFields),
            .resources = resourcesFrom(reply, kChangedResources)};
}
