/*
 * Sells one expansion of the hero or soldier camp. `offer` checks the diamonds and the limit
 * before anything is sent, and a confirmed question leads to `sendComand`. The reply then decides:
 * only success reaches `expand`, which books the room and tells the owner through `onExpanded_`.
 */
#include "roster/altar/CampExpansion.h"

#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "model/Player.h"
#include "model/Purchases.h"
#include "model/UnknownOutcome.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

namespace {

struct Camp {
    const char* command;
    /// A key of the system table. The price and the room that each expansion brings are the model's.
    const char* mostExpansions;
    // Text keys.
    const char* atLimit;
    const char* expanded;
};

constexpr Camp kHeroCamp{commands::kExpandHero, "expand_hero_limit", "tip_exp_hero_reach_max", "tip_exp_hero_success"};
constexpr Camp kSoldierCamp{commands::kExpandSoldier, "expand_soldier_limit", "tip_exp_soldier_reach_max",
                            "tip_exp_soldier_success"};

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
    const int cost = purchase::campRoomPrice(kind_.isHero());
    const int diamonds = Player::getInstance()->getCrystal();
    // The shortage is tested before the limit, so a player who lacks diamonds at a full camp hears
    // of the diamonds. With a price of 50 and 30 in hand, the popup names the missing 20.
    if (diamonds < cost) return handleLackDiamond(cost - diamonds);
    // Reaching the limit is enough to refuse: with a limit of 5, the fifth expansion is the last.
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
        // The server may report the limit although the check in `offer` passed, and the player
        // then sees the same tip.
        case results::kLimitReached: showTip(camp.atLimit); break;
        default: outcome::reportUnknown(Stake::kNothing);
    }
}

void CampExpansion::expand() {
    // As an argument, `takeCampRoom` runs before the tip is shown and supplies its number. The
    // owner's handler comes after both.
    showTip(campOf(kind_).expanded, purchase::takeCampRoom(kind_.isHero()));
    onExpanded_();
}
