#pragma once

#include <vector>

#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"

/// Moving between the player's team slots.
namespace teams {

inline constexpr int kPrevious = -1;
inline constexpr int kNext = 1;

/// Whether the player's level allows more than one team.
bool canSwitch();
/// The slot beside this one; the slots form a ring.
int neighbour(int index, int direction);
/// The first slot in that direction that has a hero, or the same slot when no other has.
int nextWithHero(int index, int direction);
/// The direction that leads from one slot to another in a single step.
int directionTo(int from, int to);

}  // namespace teams

/// A team while it is being composed. Units are told apart by id, as a reloaded roster has new objects.
struct TeamDraft {
    RefPtr<Hero> hero;
    /// In the order in which they were chosen.
    std::vector<RefPtr<SoldierModel>> soldiers;

    /// The team that the player has stored in a slot.
    static TeamDraft stored(int index);

    bool hasHero(const UnitModel* unit) const { return hero && unit && hero->getId() == unit->getId(); }
    /// The soldier's place in the team, or -1.
    int placeOf(const UnitModel* soldier) const;
    bool isFull() const;
    bool hasKind(int mid) const;
    /// Soldiers that were only taken out are no change: such a team could not be saved anyway.
    bool isChangedFrom(const TeamDraft& original) const;
    /// The text key that says why the team cannot be saved, or null when it can.
    const char* saveRefusal(bool isCurrentTeam) const;

    int leadership() const;
    int power() const;
    Array* soldierArray() const;
};
