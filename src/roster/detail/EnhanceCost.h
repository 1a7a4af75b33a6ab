#pragma once

#include <optional>
#include <vector>

#include "model/RecordChanges.h"
#include "roster/UnitKind.h"

/// What a unit's next star takes, and how much of it the player has.
struct EnhanceCost {
    /// Another unit of the same sort, or an amount of a material.
    struct Entry {
        bool isUnit = false;
        int star = 0;
        /// Null when the roster has none that can be spared.
        RefPtr<UnitModel> unit;
        int mid = 0;
        int amount = 0;
        int owned = 0;

        bool isMet() const { return isUnit ? unit != nullptr : owned >= amount; }
    };

    /// The bag's materials must be loaded.
    static EnhanceCost of(UnitKind kind, const UnitModel* unit);

    bool isMet() const;
    Units units() const;
    /// The materials of the bag that it takes.
    std::vector<account::Material> materials() const;

    std::vector<Entry> entries;
};

/// The first of the unit's teams that the player's leadership could not carry once the unit has its next star.
std::optional<int> findOverloadedTeam(UnitKind kind, UnitModel* unit);
