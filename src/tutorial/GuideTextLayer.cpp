/*
 * Plays the opening rows through the shared dialogue code and ends by asking the manager for the
 * next phase. Entering starts the shade, the touches and the first row, then loads the battle;
 * each accepted tap asks for another row, and when none is left a delayed call to remove hands
 * over.
 */
#include "tutorial/GuideTextLayer.h"

#include "battle/BattleScene.h"
#include "engine/render/LayerColor.h"
#include "model/Looks.h"
#include "tutorial/GuideManager.h"
#include "ui/Ui.h"

namespace {

constexpr int kIntroGuide = 0;
constexpr int kShadeOpacity = 140;
constexpr float kShadeFade = 1.0f;
constexpr float kHandOverDelay = 0.8f;

}  // namespace

GuideTextLayer* GuideTextLayer::create() {
    return make<GuideTextLayer>();
}

bool GuideTextLayer::init() {
    guideId = kIntroGuide;
    shade_ = ui::add(this, LayerColor::create(color::kBlack));
    ui::add(this, ui::sprite("background_wanggongdating.jpg"), ui::designOrigin(), {0, 0}, -1);
    addDialogueLayer();
    looks::loadSheet("hero_portrait.plist");
    return true;
}

void GuideTextLayer::onEnter() {
    AutoDialogue::onEnter();
    shade_->runAction(act::fadeTo(kShadeFade, kShadeOpacity));
    // nextPhase returns at once unless this is set, and this layer has no GuidePhase::onEnter to
    // do it.
    GuideManager::getInstance()->canNext = true;
    touches_ = listenToTouches({.began = [](Touch*) { return true; }, .ended = [this] { touchEnded(0); }});
    canClose = false;
    showFirstDialogue(1);

    BattleScene* battle = BattleScene::getInstance();
    battle->setGain({});
    battle->setAssistant(nullptr);
    battle->initBattle(kDungeonNormal, 0, 1);
}

void GuideTextLayer::onExit() {
    touches_.reset();
    AutoDialogue::onExit();
}

void GuideTextLayer::touchEnded(float) {
    if (!canClose || closing) return;
    closing = true;
    cancelAutoNext();
    // Nothing here clears closing after the last row, so taps during the 0.8 second wait do not
    // schedule a second hand-over.
    if (!showNextDialogue()) scheduleOnce(&GuideTextLayer::remove, kHandOverDelay);
}

void GuideTextLayer::remove(float) {
    GuideManager::getInstance()->nextPhase();
}
