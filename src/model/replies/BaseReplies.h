#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/AccountChanges.h"

class Record;
class Reply;

// The answers about the player's own base. Each reads a success cut before its resources as a network failure.

/// The player's totals of the five resources, which every change to the base answers with.
struct BaseResources {
    int honor = 0;
    int gold = 0;
    int diamonds = 0;
    int wood = 0;
    int stone = 0;

    account::Totals totals() const;
};

/// "loadpvpinfo": the seconds of protection left, the defence team, the buildings' records, and the resources.
struct OwnBaseReply {
    int code = 0;
    int64_t protectionSeconds = 0;
    int defendTeam = 0;
    /// Nothing when a record that the count announces did not come.
    std::optional<std::vector<std::string>> buildings;
    BaseResources resources;

    static OwnBaseReply read(const Reply& reply);
};

/// "addbuilding": the building made, and the resources after paying for it.
struct AddBuildingReply {
    int code = 0;
    int64_t id = 0;
    int kind = 0;
    int place = 0;
    int level = 0;
    BaseResources resources;

    static AddBuildingReply read(const Reply& reply);
};

/// "upgradebuilding", "destroybuilding" and "setgem": the resources after the change.
struct BuildingChangeReply {
    int code = 0;
    BaseResources resources;

    static BuildingChangeReply read(const Reply& reply);
};

/// The list whose count is in `field`, which moves on past it; nothing unless all of it arrived.
std::optional<std::vector<std::string>> takeWholeList(const Record& reply, int& field);
