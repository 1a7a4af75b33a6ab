// Victory, defeat, the report to the server, and the revive in the trial tower.

#include "battle/BattleAnalytics.h"
#include "battle/BattleScene.h"
#include "battle/common/BattleOverlay.h"
#include "battle/hud/HeroPanel.h"
#include "battle/hud/ResultLayer.h"
#include "battle/hud/StageProgress.h"
#include "battle/popups/BattleEndPopup.h"
#include "battle/popups/DiamondPopup.h"
#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "model/bag/ItemManager.h"
#include "model/progress/StageRecordManager.h"
#include "model/replies/BattleEndReply.h"
#include "model/replies/CampaignReplies.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

namespace {

// High enough to be drawn over the battle's other children with a lower order; the result layer is
// found again by its tag, not by this number.
constexpr int kResultZOrder = 1000;
// The energy reported for a won battle, the same figure whichever stage was played.
constexpr int kReportedEnergy = 6;

constexpr int kLeastDiamondsForRevive = 10;
constexpr int kTrialChapter = 1;
constexpr int kReviveConsumable = 6;

}  // namespace

// A fallen hero is asked about before the clock, so a fall in the trial tower leads to the revive
// offer even in the second when the time runs out. Running out of time alone loses there as
// everywhere else.
void BattleScene::checkLoss() {
    const bool fallen = heroPanel_->hasFallen();
    if (!fallen && !isOutOfTime()) return;
    if (fallen && dungeonType_ == kDungeonTrial) {
        willRevive();
    } else {
        loseBattle();
    }
    reportMissionFailed(fallen ? "no enough hp!" : "battle end time out!");
}

// `finish` must come first: it stores the stars in `resultStars_`, which the stage record then
// takes.
void BattleScene::winBattle() {
    finish(true, StageProgress::starsFor(secondsLeft_));
    StageRecordManager::getInstance()->setStageStar(dungeonType_, chapter_, stage_, resultStars_);
    if (dungeonType_ == kDungeonTrial) account::passTrialFloor();
    reportMissionCompleted();
    AudioUtils::playEffect("battle_end_cheer.mp3");
}

// Also reached when the revive offer is declined or the revival is refused. The battle is then
// still paused by `willRevive`, so the pause is lifted before the end is played out.
void BattleScene::loseBattle() {
    pause(false);
    finish(false, 0);
}

// Stores the outcome before the result layer is shown, because the layer's callback sends the
// report from `won_` and `resultStars_`.
void BattleScene::finish(bool won, int stars) {
    won_ = won;
    resultStars_ = stars;
    haltAtEnd();
    AudioUtils::stopBG(true);
    AudioUtils::playEffect(won ? "battle_win.mp3" : "battle_lose.mp3");
    overlay_->dismiss();

    // A loss is told apart by the clock: -1 shows `kOutOfTime`, while 12 seconds left, or the -11
    // of a stage without a limit, shows `kHeroFell`.
    const auto result = won ? ResultLayer::kVictory : isOutOfTime() ? ResultLayer::kOutOfTime : ResultLayer::kHeroFell;
    addChild(make<ResultLayer>(result, [this] { sendBattleEndCmd(); }), kResultZOrder, ResultLayer::kTag);
}

// Reads nothing but members that `finish` has set, so a retry after a network failure repeats the
// same result.
void BattleScene::sendBattleEndCmd() {
    sendCommand(commands::kBattleEnd, won_ ? 1 : 0, resultStars_);
}

// The battle is halted before the reply is judged. A network failure offers to send the report
// again, another failure abandons the battle as unknown, and only success goes on to the popups.
void BattleScene::onBattleEnd(Array* fields) {
    removeChildByTag(ResultLayer::kTag);
    halt();
    const bool diamondStage = dungeonType_ == kDungeonDiamond;
    // The diamond hunt shows no result popup, so it reads none of the totals.
    const int code = diamondStage ? Reply(fields).code() : BattleEndReply::read(fields).code;
    if (code == Reply::kNetworkFailure) return offerRetry(Stake::kRewards, [this] { sendBattleEndCmd(); });
    // The spoils, the stars and the energy of the stage ride on the result.
    if (code != Reply::kSuccess) return abandonUnknownBattle(Stake::kRewards);

    // Runs before any popup is asked for or the battle is closed.
    if (guide::guiding) guide::playStep(guide::kBattleWon);
    if (!diamondStage) {
        showResultPopup(fields);
    } else if (Player::getInstance()->get_remaining_diamond_times() == 1) {
        // When the remaining count reads exactly 1, this popup is asked for and the close event is
        // not dispatched here; with another count the battle closes at once.
        ContentView::askFrom(this, DiamondPopup::create(true, false), ContentPopupManager::getInstance());
    } else {
        dispatch(events::kCloseBattle);
    }
}

// Gathers the reply and the scene's own outcome in one dictionary for the popup, while the rolled
// gains are handed over separately. It runs for a loss as well, with "result" 0 and "star" 0.
void BattleScene::showResultPopup(Array* fields) {
    Dictionary* result = Dictionary::create();
    result->setInteger("result", won_);
    result->set("ret", fields);
    result->setInteger("chapter", chapter_);
    result->setInteger("stage", stage_);
    result->setInteger("dungeonType", dungeonType_);
    result->setInteger("star", resultStars_);
    // Only an assistant who is not yet a friend is named. Without one, or with a friend, both keys
    // are absent from the dictionary.
    if (assistant_ && !assistant_->isFriend) {
        result->setText("assistUid", assistant_->uid);
        result->setText("assistNickname", assistant_->nickname);
    }
    dispatch(events::kUpdateStageStar, resultStars_);
    if (won_) reportEnergyUse(kReportedEnergy);

    BattleEndPopup* popup = BattleEndPopup::create();
    popup->setData(result, gains_);
    ask(popup);
}

// Pauses before anything is decided, so the fight does not go on under the offer. With 9 diamonds
// the battle is lost without a question; with 10 the offer appears, its text showing the
// configured cost. Confirming leads to `revive`, cancelling to `loseBattle`.
void BattleScene::willRevive() {
    pause(true);
    if (Player::getInstance()->getCrystal() < kLeastDiamondsForRevive) return loseBattle();
    const int cost = configs()->getSystemConfig("trial_revive_cost");
    NormalPopup* offer = NormalPopup::create(Configs::getText("ui_trial_willu_revive", cost), true, true);
    offer->addConfirmHandler({this, &BattleScene::revive});
    offer->addCancelHandler({this, &BattleScene::loseBattle});
    offer->setNoClose();
    ask(offer);
}

// The battle is still paused from `willRevive`. The reply handler is registered before the command
// goes out, so that no answer can arrive without a listener.
void BattleScene::revive() {
    addPauseMask(true);
    onReply(commands::kTrialRelive, this, &BattleScene::onTrialRelive);
    sendCommand(commands::kTrialRelive, kTrialChapter, stage_);
}

void BattleScene::onTrialRelive(const Reply& reply) {
    // Dropped on every outcome, because a retry goes through `revive`, which registers the handler
    // again.
    stopReplies(commands::kTrialRelive, this);
    const TrialReliveReply revival = TrialReliveReply::read(reply);
    switch (revival.code) {
        case Reply::kSuccess:
            // The hit points are full before the pause is lifted; otherwise the running battle
            // could find the hero still fallen and lose at once.
            heroPanel_->setHp(heroPanel_->getFullHp());
            updateHP(0);
            pause(false);
            account::takeTotals({.diamonds = revival.diamonds});
            ItemManager::getInstance()->updateConsumable(kReviveConsumable, revival.reviveItems);
            return;
        // Returns instead of breaking, so the battle is neither resumed nor lost while the player
        // decides on the retry.
        case Reply::kNetworkFailure: return offerRetry(Stake::kBag, [this] { revive(); });
        case results::kWrongReviveFloor: showBattleTip("tip_trial_relive_wrong_stage"); break;
        case results::kTooFewDiamondsToRevive: showBattleTip("tip_trial_relive_lack_diamond"); break;
        // The revival may have been paid for, in diamonds or with the revival item.
        default: outcome::reportUnknown(Stake::kBag);
    }
    // Every refusal and unknown outcome ends here; success and the network failure have returned
    // above.
    loseBattle();
}
