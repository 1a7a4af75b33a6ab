#pragma once

#include "devserver/Feature.h"

namespace devserver {

/// The heroes or the soldiers of the player who sent a request.
class Roster {
public:
    Roster(Request& request, Kind theKind) : kind(theKind), account_(request.player()) {}

    const Kind kind;

    /// "hero" or "soldier", as the tables and settings spell it.
    std::string noun() const { return kind == Kind::kHero ? "hero" : "soldier"; }
    Unit& get(int id) const { return kind == Kind::kHero ? account_.hero(id) : account_.soldier(id); }
    /// Removes a unit and returns it. Refuses for one that is locked or in a team.
    Unit giveUp(int id) const;

private:
    bool isInTeam(int id) const;

    Account& account_;
};

}  // namespace devserver
