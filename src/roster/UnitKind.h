#pragma once

#include <vector>

#include "model/UnknownOutcome.h"
#include "model/units/UnitModel.h"

/// Heroes or soldiers: what differs between the two in the player's roster and in the tables.
class UnitKind {
public:
    static constexpr int kMaxStar = 5;

    static constexpr UnitKind heroes() { return UnitKind(true); }
    static constexpr UnitKind soldiers() { return UnitKind(false); }

    constexpr bool isHero() const { return isHero_; }
    constexpr bool operator==(const UnitKind&) const = default;
    /// Chooses between the two rows of a table of differences.
    template <class T>
    constexpr const T& pick(const T& forHeroes, const T& forSoldiers) const {
        return isHero_ ? forHeroes : forSoldiers;
    }

    /// What the player owns, in roster order; empty until it is loaded.
    Units roster() const;
    /// The number that the account owns, which runs ahead of the roster after a reward.
    int count() const;
    /// After a command on the roster that was refused or whose answer could not be read: the server may have carried
    /// it out all the same, so the roster is loaded again before it is shown.
    void reloadLater() const;
    /// The roster, as what a command may have changed.
    constexpr Stake stake() const { return isHero_ ? Stake::kHeroes : Stake::kSoldiers; }
    /// The roster lacks units or may hold some that are gone.
    bool isStale() const;
    int capacity() const;
    bool isInTeam(UnitModel* unit, int team) const;
    /// Whether the unit exists only to be sacrificed.
    bool isFodder(const UnitModel* unit) const;

    /// A unit that is only shown.
    UnitModel* create(int mid, int star, int level) const;
    int expToFill(int star, int level) const;
    int expOffered(int star, int level) const;

private:
    explicit constexpr UnitKind(bool isHero) : isHero_(isHero) {}

    bool isHero_;
};

/// The units' ids as one argument of a command.
std::string joinIds(const Units& units);
