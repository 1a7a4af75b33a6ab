#include "battle/hud/ResultLayer.h"

#include "battle/common/ResultEmblem.h"
#include "tutorial/GuideManager.h"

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
    if (std::exchange(armed_, false)) onContinue_();
}

bool ResultLayer::tellTutorial() const {
    const bool firstBattle = GuideManager::inPhase(2);
    if (!firstBattle && !GuideManager::atStep(7, 4)) return false;
    GuideManager::getInstance()->playStep(firstBattle ? kStep11 : kStep5);
    return true;
}
