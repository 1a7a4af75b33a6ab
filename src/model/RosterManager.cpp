#include "model/RosterManager.h"

#include "core/Events.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/Session.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"

namespace {

/// Up to the lock flag, the last field of each.
constexpr int kHeroFields = 10;
constexpr int kSoldierFields = 7;
/// A team's record is as long as the soldiers it holds.
constexpr int kTeamFields = 0;

template <class Unit>
Array* readUnits(const ListReply& list) {
    Array* units = Array::create();
    for (const std::string& record : list.records) units->add(Unit::createWithString(record));
    return units;
}

}  // namespace

RosterManager* RosterManager::getInstance() {
    return Session::current().get<RosterManager>();
}

RosterManager::RosterManager() {
    onReply(commands::kLoadHero, this, &RosterManager::onLoadHero);
    onReply(commands::kLoadSoldier, this, &RosterManager::onLoadSoldier);
}

void RosterManager::loadTeams() {
    if (teamsLoaded_) return;
    onReply(commands::kLoadTeam, this, &RosterManager::onLoadTeam);
    sendSilently(commands::kLoadTeam);
}

void RosterManager::onLoadTeam(const Reply& reply) {
    stopReplies(commands::kLoadTeam, this);
    const ListReply teams = ListReply::read(reply);
    if (!acceptWholeList(teams, kTeamFields)) return;
    PlayerWriter().initTeam(teams.records);
    teamsLoaded_ = true;
}

// A list that did not come whole is kept as it was, told as the lost answer that it is, and loaded again where it is
// next shown.
void RosterManager::onLoadHero(const Reply& reply) {
    Player* player = Player::getInstance();
    PlayerWriter writer(player);
    const ListReply heroes = ListReply::read(reply);
    if (!acceptWholeList(heroes, kHeroFields)) return writer.setHeroDirty(true);
    writer.setHeros(readUnits<Hero>(heroes));
    writer.setHeroDirty(false);
    dispatch(events::kHeroLoaded);
}

void RosterManager::onLoadSoldier(const Reply& reply) {
    Player* player = Player::getInstance();
    PlayerWriter writer(player);
    const ListReply soldiers = ListReply::read(reply);
    if (!acceptWholeList(soldiers, kSoldierFields)) return writer.setSoldierDirty(true);
    writer.setSoldiers(readUnits<SoldierModel>(soldiers));
    writer.setSoldierDirty(false);
    dispatch(events::kSoldierLoaded);
}
