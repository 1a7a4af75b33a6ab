#include "roster/altar/CampExpansion.h"

#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

namespace {

struct Camp {
    const char* command;
    // Keys of the system table.
    const char* cost;
    const char* mostExpansions;
    const char* places;
    // Text keys.
    const char* atLimit;
    const char* expanded;
};

constexpr Camp kHeroCamp{commands::kExpandHero,   "cost_per_expand_hero",   "expand_hero_limit",
                         "place_per_expand_hero", "tip_exp_hero_reach_max", "tip_exp_hero_success"};
constexpr Camp kSoldierCamp{commands::kExpandSoldier,   "cost_per_expand_soldier",   "expand_soldier_limit",
                            "place_per_expand_soldier", "tip_exp_soldier_reach_max", "tip_exp_soldier_success"};

const Camp& campOf(UnitKind kind) {
    return kind.pick(kHeroCamp, kSoldierCamp);
}

int expansionsBought(UnitKind kind) {
    const Player* player = Player::getInstance();
    return kind.isHero() ? player->getExpHeroTimes() : player->getExpSoldierTimes();
}

void handleLackDiamond(int missing) {
    NormalPopup::create(Configs::getText("tip_diamond_insufficient", missing), false, true)->present();
}

}  // namespace

void CampExpansion::offer(Node* asker) {
    const Camp& camp = campOf(kind_);
    const int cost = configs()->getSystemConfig(camp.cost);
    const int diamonds = Player::getInstance()->getCrystal();
    if (diamonds < cost) return handleLackDiamond(cost - diamonds);
    if (expansionsBought(kind_) >= configs()->getSystemConfig(camp.mostExpansions)) return showTip(camp.atLimit);
    ContentView::askFrom(asker, Configs::getText("tip_buy", cost), {this, &CampExpansion::sendComand});
}

void CampExpansion::sendComand() {
    onReply(campOf(kind_).command, this, &CampExpansion::onExpandReply);
    sendCommand(campOf(kind_).command);
}

void CampExpansion::onExpandReply(const Reply& reply) {
    const Camp& camp = campOf(kind_);
    stopReplies(camp.command, this);
    switch (reply.code()) {
        case Reply::kSuccess: expand(); break;
        case results::kLimitReached: showTip(camp.atLimit); break;
        default: outcome::reportUnknown(Stake::kNothing);
    }
}

// The reply carries no totals, so the client keeps these books itself.
void CampExpansion::expand() {
    const Camp& camp = campOf(kind_);
    Player* player = Player::getInstance();
    const int capacity = kind_.capacity() + configs()->getSystemConfig(camp.places);
    const int bought = expansionsBought(kind_) + 1;
    if (kind_.isHero()) {
        player->setHeroLimit(capacity);
        player->setExpHeroTimes(bought);
    } else {
        player->setSoldierLimit(capacity);
        player->setExpSoldierTimes(bought);
    }
    showTip(camp.expanded, capacity);
    player->setCrystal(player->getCrystal() - configs()->getSystemConfig(camp.cost));
    dispatch(events::kUpdatePlayer);
    onExpanded_();
}
