/*
 * Answers the battle-end and summon commands with fixed reply lines while the tutorial is in
 * certain phases.
 */
#include "core/net/TutorialReplies.h"

#include "core/Commands.h"
#include "core/Format.h"
#include "model/Player.h"
#include "tutorial/GuideManager.h"

namespace {

constexpr int kFirstBattlePhase = 2;
constexpr int kSoldierSummonPhase = 8;
constexpr int kHeroSummonPhase = 11;

}  // namespace

std::optional<std::string> tutorialReply(std::string_view command) {
    if (command == commands::kBattleEnd && GuideManager::inPhase(kFirstBattlePhase)) {
        Player* player = Player::getInstance();
        // The player's own id and gold are filled in at the moment of the call; the other fields
        // are constant.
        return formatText("battleend;0;%s;1;0;120;%d;0;1385626696;1;1;0;0;120;0", player->getUid(), player->getGold());
    }
    if (command == commands::kSummon) {
        if (GuideManager::inPhase(kSoldierSummonPhase)) return "summon;0;0;100;1;1,1,1,3;";
        if (GuideManager::inPhase(kHeroSummonPhase)) return "summon;0;0;100;1;0,9,1,2;";
    }
    // Also reached by a battle end or summon outside its scripted phases.
    return std::nullopt;
}
