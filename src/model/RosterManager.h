#pragma once

#include "core/EngineTypes.h"

class Reply;

/// Reads the roster lists into the account mirror: the heroes and soldiers, whoever asked for them, and the teams.
/// It lives as long as the account's session.
class RosterManager : public Ref {
public:
    static RosterManager* getInstance();
    RosterManager();

    /// Asks for the teams, until a whole list of them has come once.
    void loadTeams();
    bool teamsLoaded() const { return teamsLoaded_; }
    /// The teams may have changed on the server: they are asked for again by the next `loadTeams`.
    void forgetTeams() { teamsLoaded_ = false; }

private:
    void onLoadTeam(const Reply& reply);
    void onLoadHero(const Reply& reply);
    void onLoadSoldier(const Reply& reply);

    bool teamsLoaded_ = false;
};
