/*
 * Builds the overlay for a finished battle and turns the first tap after a short delay into the
 * call of `onContinue`. After a victory, the tutorial gets each tap first while it waits at one of
 * two points.
 */
#include "battle/hud/ResultLayer.h"

#include "battle/common/ResultEmblem.h"
#include "tutorial/Guide.h"

namespace {
/// The player may still be swiping when the battle ends.
constexpr float kSecondsUntilArmed = 0.3f;
constexpr int kReasonZOrder = 2;
}  // namespace

bool ResultLayer::init(Result result, std::function<void()> onContinue) {
    MaskLayer::init();
    won_ = result == kVictory;
    onContinue_ = std::move(onContinue);
    addChild(won_ ? createVictoryEmblem() : createDefeatEmblem());
    addChild(createContinuePrompt());
    if (!won_) addChild(createDefeatReason(result == kOutOfTime), kReasonZOrder);
    scheduleOnce(
        "arm", [this] { armed_ = true; }, kSecondsUntilArmed);
    return true;
}

void ResultLayer::onTouchEnded(Touch*) {
    if (won_ && tellTutorial()) return;
    // Disarming comes before the call, so a second tap, or one arriving during the callback,
    // reports nothing.
    if (std::exchange(armed_, false)) onContinue_();
}

bool ResultLayer::tellTutorial() const {
    const bool firstBattle = guide::inPhase(guide::Phase::kFirstBattle);
    if (!firstBattle && !guide::atStep(guide::Phase::kThirdStage, guide::thirdStage::kBossSkillHalf)) return false;
    guide::playStep(firstBattle ? guide::firstBattle::kGoOnOffered : guide::thirdStage::kVictory);
    return true;
}
