/*
 * Takes the player from the stage screen into a battle and out again. fight checks level, energy
 * and the altar, then offers the choice of an assistant or, in the tutorial, starts at once.
 * startBattle sends the request and notes in asked_ what was asked; the scene changes only in
 * onBattleStart, when the server has agreed. That step works from asked_, because the selection on
 * the screen may have changed by then.
 */
#include "campaign/BattleLauncher.h"

#include <map>

#include "battle/BattleScene.h"
#include "campaign/DungeonContent.h"
#include "campaign/EnergyPurchase.h"
#include "campaign/Notices.h"
#include "campaign/confirm/AltarFullPopup.h"
#include "campaign/confirm/ConfirmStep.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "engine/scene/Director.h"
#include "engine/services/Analytics.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/progress/StageRecordManager.h"
#include "model/replies/CampaignReplies.h"
#include "tutorial/Guide.h"
#include "ui/screens/HomeScene.h"

namespace {

constexpr float kSceneSlideSeconds = 0.1f;

/// For each tutorial phase with a battle, its stage of the first chapter.
const std::map<guide::Phase, int> kTutorialStages{{guide::Phase::kFirstStage, 1}, {guide::Phase::kSecondStage, 2},
                                                  {guide::Phase::kThirdStage, 3}, {guide::Phase::kFourthStage, 4},
                                                  {guide::Phase::kStarChest, 5},  {guide::Phase::kMissions, 6}};

}  // namespace

BattleLauncher::BattleLauncher(DungeonContent& screen, ConfirmStep& confirmStep)
    : screen_(screen), confirmStep_(confirmStep), energyPurchase_(construct<EnergyPurchase>()) {
    onReply(commands::kBattleStart, this, &BattleLauncher::onBattleStart);
    // Nothing is shown of a team change that came through. After one of unknown outcome the account and the teams are
    // asked for again, and the current team becomes the server's.
    onReply(commands::kChangeTeam, this,
            [](const Reply& reply) { outcome::settleUnknown(reply.code(), {}, Stake::kTeams); });
}

BattleLauncher::~BattleLauncher() = default;

void BattleLauncher::fight() {
    if (screen_.layerBusy) return;
    if (guide::inFeatureGuide(guide::FeatureGuide::kFriends)) guide::playFeatureStep(guide::friendsGuide::kFight);

    const Player* player = Player::getInstance();
    const ConfigRow* row = stages::row(screen_.currentStage());
    // The first check that fails decides what the player sees: level, then energy, then the altar.
    // Having exactly the required level or energy is enough.
    if (player->getLevel() < row->integer("level")) return showNotice("tip_level_too_low");
    if (player->getEnergy() < row->integer("energy")) return energyPurchase_->offer(&screen_);
    if (AltarFullPopup::presentIfFull(&screen_)) return;

    if (guide::guiding) {
        startTutorialBattle();
    } else {
        screen_.chooseAssistant({Configs::getText("assist_name1"), Configs::getText("assist_name2")});
    }
}

void BattleLauncher::startTutorialBattle() {
    guide::hidePhaseStep();
    // Has to come before startBattle, which would otherwise send the chosen assistant along.
    confirmStep_.dropAssistant();
    // A phase in the table overrides the player's selection: kThirdStage leads to chapter 1, stage
    // 3, of the normal dungeon. Other phases keep what is selected. The screen is changed before
    // startBattle because that reads the stage from it.
    if (const auto forced = kTutorialStages.find(guide::phase); forced != kTutorialStages.end()) {
        screen_.dungeonType = kDungeonNormal;
        screen_.chapter = 1;
        screen_.stage = forced->second;
    }
    startBattle();
}

void BattleLauncher::startBattle() {
    const struct_assist* assistant = confirmStep_.getAssistant();
    // The assistant is copied, since the confirm step may drop or change its own before the reply
    // arrives. The uid "0" in the command stands for no assistant.
    asked_ = {screen_.currentStage(), assistant ? std::optional(*assistant) : std::nullopt};
    sendCommand(commands::kBattleStart, asked_.stage.type, asked_.stage.chapter, asked_.stage.stage,
                assistant ? assistant->uid : std::string("0"));

    Player* player = Player::getInstance();
    const int team = confirmStep_.getTeamIndex();
    // An unchanged team needs no command. A changed one is chosen in the account at once, without
    // waiting for the server's reply.
    if (team == player->getCurTeamIndex()) return;
    account::chooseTeam(team);
    sendCommand(commands::kChangeTeam, player->getTeamId(team), player->getPower());
}

void BattleLauncher::onBattleStart(const Reply& reply) {
    const BattleStartReply start = BattleStartReply::read(reply);
    if (start.code != Reply::kSuccess) return onRefused(start.code);

    const StageId id = asked_.stage;
    Player* player = Player::getInstance();
    account::beginMission(formatText("missonID_%d_%d_%d", id.type, id.chapter, id.stage));
    engine::analytics::missionBegin(player->get_current_mission_id());

    BattleScene* battle = BattleScene::getInstance();
    // A battle under way keeps its own gains and assistant; the setters below are not reached.
    if (battle->isRunning()) return;
    std::vector<struct_gain> gains;
    for (const std::string& gain : start.gains) gains.push_back(struct_gain::parse(gain));
    battle->setGain(std::move(gains));
    battle->setAssistant(asked_.assistant ? &*asked_.assistant : nullptr);
    // The scene has not been replaced yet, so after a failure the player stays on the current
    // screen and sees just the notice.
    if (!battle->initBattle(id.type, id.chapter, id.stage)) return showNotice("system_error");
    Director::getInstance()->replaceScene(battle, Transition::slideInFromRight(kSceneSlideSeconds));
    battle->start();
}

void BattleLauncher::onRefused(int code) {
    // The tutorial's fight has no way round a refusal.
    if (guide::guiding) return guide::abandon("ui_network_problem");
    const StageId id = asked_.stage;
    // A wrong-floor answer for a stage outside the trial dungeon matches neither branch and passes
    // without a notice.
    if (code == results::kLimitReached) {
        // Brings the local count into line with the server's answer: with a daily limit of 3 it
        // becomes 3, whatever it was before.
        StageRecordManager::getInstance()->setStageClearTimes(id.type, id.chapter, id.stage, stages::dailyLimit(id));
    } else if (code != results::kWrongTrialFloor || id.type == kDungeonTrial) {
        // No battle starts without its answer, but the server may have taken the energy: the account reloads.
        showUncertainRefusal(code,
                             {{results::kWrongTrialFloor, "tip_trial_wrong_stage"},
                              {results::kStageLocked, "ui_stage_locked"},
                              {results::kLevelTooLow, "tip_level_too_low"},
                              {results::kRosterFull, "ui_insufficient_altar"},
                              {results::kInstantTrialRunning, "tip_trial_instanting_nobattlestart"}},
                             Stake::kNothing);
    }
}

// Returns false, and changes nothing, when no battle is running.
bool BattleLauncher::leaveBattle() {
    BattleScene* battle = BattleScene::getInstance();
    if (!battle->isRunning()) return false;
    battle->pause(true);
    Director::getInstance()->replaceScene(HomeScene::get(), Transition::slideInFromLeft(kSceneSlideSeconds));
    // onBattleStart obtains its battle from the same getInstance, so this one is cleaned on
    // leaving, once the home scene has been put in its place.
    battle->clean();
    return true;
}
