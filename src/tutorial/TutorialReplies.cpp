// The tutorial's summons and its first battle are answered here, in the server's stead.

#include <optional>
#include <string>
#include <string_view>

#include "core/Commands.h"
#include "core/Format.h"
#include "model/Player.h"
#include "tutorial/Guide.h"

namespace guide {

std::optional<std::string> standInReply(std::string_view command) {
    if (command == commands::kBattleEnd && guide::inPhase(Phase::kFirstBattle)) {
        Player* player = Player::getInstance();
        return formatText("battleend;0;%s;1;0;120;%d;0;1385626696;1;1;0;0;120;0", player->getUid(), player->getGold());
    }
    // The tutorial's summons are free, so the totals that the reply carries are the player's own: what the summon
    // brings the account has held from the start, and the next login must show the same purse.
    if (command == commands::kSummon) {
        const Player* player = Player::getInstance();
        if (guide::inPhase(Phase::kSparkSummon)) {
            return formatText("summon;0;%d;%d;1;1,1,1,3;", player->getGold(), player->getCrystal());
        }
        if (guide::inPhase(Phase::kDiamondSummon)) {
            return formatText("summon;0;%d;%d;1;0,9,1,2;", player->getGold(), player->getCrystal());
        }
    }
    return std::nullopt;
}

}  // namespace guide
