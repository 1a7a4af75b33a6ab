/*
 * Decides whether a command's result code is one its caller can tell apart, and if not, marks what
 * the command may have changed as stale, asks for the account again and shows one message.
 * `settleUnknown` joins the two steps for reply handlers: one that gets true returns at once and
 * applies nothing from the reply.
 */
#include "model/UnknownOutcome.h"

#include <algorithm>

#include "core/Reply.h"
#include "core/Toast.h"
#include "model/AccountReload.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/RosterManager.h"
#include "model/bag/GearManager.h"
#include "model/bag/ItemManager.h"
#include "model/social/FriendManager.h"
#include "model/social/MailManager.h"

namespace outcome {

bool isUnknown(int code, std::initializer_list<int> refusals) {
    // With no `refusals` the search ends at once, so every code but success is unknown.
    return code != Reply::kSuccess && std::ranges::find(refusals, code) == refusals.end();
}

void reportUnknown(Stake stakes) {
    Player* player = Player::getInstance();
    PlayerWriter writer(player);
    // Each stake is its own bit, so one call may take several branches: `kRewards` is 1 + 2 + 4 +
    // 8 = 15 and marks heroes, soldiers, gear and bag.
    if (holds(stakes, Stake::kHeroes)) writer.setHeroDirty(true);
    if (holds(stakes, Stake::kSoldiers)) writer.setSoldierDirty(true);
    if (holds(stakes, Stake::kGear)) GearManager::getInstance()->setDirty(true);
    if (holds(stakes, Stake::kBag)) ItemManager::getInstance()->setDirty();
    if (holds(stakes, Stake::kMail)) MailManager::getInstance()->clear();
    if (holds(stakes, Stake::kFriends)) {
        FriendManager* friends = FriendManager::getInstance();
        friends->friendsDirty = true;
        friends->requestsDirty = true;
    }
    if (holds(stakes, Stake::kTeams)) RosterManager::getInstance()->forgetTeams();
    if (holds(stakes, Stake::kCastle)) writer.setCastleDirty(true);
    // Outside the tests on purpose of the totals: even `kNothing` reloads the account and shows
    // the message.
    account::reload();
    // One slot for every screen, like the network's own toasts, so that two such answers show one text.
    showMessage(Configs::getText("ui_answer_lost"), "network");
}

bool settleUnknown(int code, std::initializer_list<int> refusals, Stake stakes) {
    if (!isUnknown(code, refusals)) return false;
    reportUnknown(stakes);
    return true;
}

}  // namespace outcome
