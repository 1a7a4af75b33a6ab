// The tutorial's summons and its first battle are answered here, in the server's stead.

#include <optional>
#include <string>
#include <string_view>

#include "core/Commands.h"
#include "core/Format.h"
#include "core/NetManager.h"
#include "model/Player.h"
#include "model/replies/BattleEndReply.h"
#include "model/replies/SummonReply.h"
#include "tutorial/Guide.h"

namespace guide {

std::optional<std::string> standInReply(std::string_view command) {
    if (command == commands::kBattleEnd && guide::inPhase(Phase::kFirstBattle)) {
        const Player* player = Player::getInstance();
        return BattleEndReply{.uid = player->getUid(),
                              .level = 1,
                              .energy = 120,
                              .gold = player->getGold(),
                              .lastRecovery = 1385626696,
                              .normalChapter = 1,
                              .normalStage = 1,
                              .spare = 120}
            .text();
    }
    // The tutorial's summons are free, so the totals that the reply carries are the player's own: what the summon
    // brings the account has held from the start, and the next login must show the same purse.
    if (command == commands::kSummon) {
        const Player* player = Player::getInstance();
        if (guide::inPhase(Phase::kSparkSummon)) {
            return SummonReply{.gold = player->getGold(), .diamonds = player->getCrystal(), .draws = {{1, 1, 1, 3}}}
                .text();
        }
        if (guide::inPhase(Phase::kDiamondSummon)) {
            return SummonReply{.gold = player->getGold(), .diamonds = player->getCrystal(), .draws = {{0, 9, 1, 2}}}
                .text();
        }
    }
    return std::nullopt;
}

}  // namespace guide
