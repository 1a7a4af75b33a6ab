/*
 * Holds the step machine that the guides share. A screen's report passes admits and goes on to the
 * guide's enterStep; a tap passes the canClose and closing flags and goes on to onTap. Entering a
 * step resets those flags and the row index. The mask hangs on the scene beside the guide, not
 * under it, so whatever moves or removes one has to deal with the other. A guide normally starts
 * with openMask, whose fade ends by reporting step 1.
 */
#include "tutorial/GuidePhase.h"

#include "app/MainScene.h"
#include "battle/BattleScene.h"
#include "core/Events.h"
#include "core/NetManager.h"
#include "core/Utils.h"
#include "engine/scene/Director.h"
#include "tutorial/GuideManager.h"
#include "ui/Ui.h"

namespace {

constexpr float kMaskFadeIn = 0.2f;
constexpr float kCloseFadeOut = 0.4f;
constexpr float kHandFrameDelay = 0.1f;
constexpr int kHandZ = 20;
constexpr float kTipFontSize = 11;

}  // namespace

// The mask lives on a scene of its own, so it would outlast the guide there.
GuidePhase::~GuidePhase() {
    if (!mask) return;
    mask->stopAllActions();
    mask->removeFromParent();
}

bool GuidePhase::init() {
    mask = GuideMask::create();
    addDialogueLayer();
    return mask != nullptr;
}

void GuidePhase::onEnter() {
    AutoDialogue::onEnter();
    GuideManager::getInstance()->canNext = true;
}

void GuidePhase::hideStep() {
    hideAllDialogue();
    if (clearsMaskOnLeaving()) clearMask();
}

bool GuidePhase::admits(int reported) const {
    if (reported == kStepExtra || reported == kStep00) return true;
    // At step 4, kPrevious takes 5 alone, while kBelow takes 5, 7 or any later step. Neither takes
    // 4 again.
    return gate_ == Gate::kBelow ? step < reported : step == reported - 1;
}

void GuidePhase::playStep(int reported) {
    if (admits(reported)) enterStep(reported);
}

void GuidePhase::touchEnded(float) {
    // canClose opens the step to a tap and closing shuts it after the first, until begin resets
    // both.
    if (!canClose || closing) return;
    closing = true;
    // Without this, the automatic advance could still come on top of the tap.
    cancelAutoNext();
    onTap();
}

void GuidePhase::removeMask() {
    removeChildByTag(kUpperTextTag);
    removeChildByTag(kPortraitTag);
    mask->removeFromParent(false);
}

void GuidePhase::close() {
    runAction(act::sequence(act::easeBackIn(act::fadeOut(kCloseFadeOut)), act::call(this, &GuidePhase::showNextPhase)));
}

void GuidePhase::showNextPhase() {
    if (closeHandler_) closeHandler_(closeData.get());
}

// The hand and the holes

Sprite* GuidePhase::getGuideClick() {
    static const RefPtr<Sprite> hand = Sprite::create();
    // The sprite is shared, so the loop of its last use has to stop before a new one starts, or
    // the loops would pile up.
    hand->stopAllActions();
    if (Animation* frames = Utils::createAnimation("guide_click", kHandFrameDelay)) {
        hand->runAction(act::repeatForever(act::animate(frames)));
    }
    return hand;
}

void GuidePhase::hand(float x, float y) {
    Sprite* pointer = getGuideClick();
    // A node has one parent at a time, so the hand leaves its last layer first; passing false
    // keeps its animation running.
    pointer->removeFromParent(false);
    ui::add(dialogueLayer.get(), pointer, {x, y}, kHandZ, kHandTag);
}

void GuidePhase::hole(float x, float y, float w, float h) {
    mask->onAddSpriteAndPosition(w, h, {x, y}, true);
}

void GuidePhase::window(float x, float y, float w, float h) {
    mask->showRect({x, y, w, h});
}

void GuidePhase::click_rect(int x, int y, int w, int h, int dx, int dy) {
    hole(x, y, w, h);
    // Both offsets use a quarter of the width, in whole numbers: a hole at 100, 200 with width 40
    // and dx 5, dy 0 puts the hand at 135, 210.
    hand(x + w + dx - w / 4, y + dy + w / 4);
}

void GuidePhase::click_firststage() {
    hole(162, 312, 153, 42);
    hand(270, 322);
}

void GuidePhase::click_fight() {
    clearMask();
    hole(251.5f, 266, 46, 46);
    hand(284.5f, 277);
}

// The box is 20 wider and 16 higher than the text, which starts at 10, 8, so the margins match: a
// 100 by 40 text gets a 120 by 56 box.
Node* GuidePhase::getTip(Size size, const std::string& text) {
    Node* tip = ui::group();
    ui::add(
        tip,
        ui::nineSlice("scale9_tip_bg.png", {0, 0, 34, 34}, {8, 10, 18, 16}, Size{size.width + 20, size.height + 16}),
        {0, 0}, {0, 0});
    // The text keeps to the box, from its top left corner, whatever its length.
    Label* label = Label::create(text, kGameFont, kTipFontSize, {std::trunc(size.width), std::trunc(size.height)});
    ui::add(tip, label, {10, 8}, {0, 0});
    return tip;
}

// The moves of the steps

void GuidePhase::begin(int number) {
    closing = canClose = false;
    step = number;
    rowIndex = 0;
}

void GuidePhase::enter(int number) {
    // Has to run before begin, while step still names the step being left, since a guide may
    // decide by it whether to clear the mask.
    hideStep();
    begin(number);
}

void GuidePhase::tapNow() {
    // touchEnded still refuses while closing is set, so begin must have run since the last tap.
    canClose = true;
    touchEnded(0);
}

void GuidePhase::dropMask() {
    // During the opening fade this also cancels the call that would start step 1.
    mask->stopAllActions();
    mask->removeFromParent();
}

void GuidePhase::moveTo(Node* scene) {
    // Between the removal and the new addChild no scene holds the guide, so this reference does.
    const RefPtr<GuidePhase> self = this;
    mask->removeFromParent(false);
    scene->addChild(mask, kMaskZ);
    removeFromParent(false);
    scene->addChild(this, kGuideZ, kGuideTag);
}

void GuidePhase::moveToBattle() {
    moveTo(BattleScene::getInstance());
}

void GuidePhase::moveHome() {
    moveTo(MainScene::getInstance());
}

void GuidePhase::toHomeScene() {
    dispatch(events::kGuideBattleendClose);
    BattleScene::getInstance()->unscheduleAll();
    moveHome();
}

void GuidePhase::leaveBattle() {
    // The mask and the guide move out first, before the battle is cleaned below.
    toHomeScene();
    MainScene* home = MainScene::getInstance();
    if (Director::getInstance()->getRunningScene() != home) {
        Director::getInstance()->replaceScene(home);
        home->showHome();
    }
    BattleScene::getInstance()->clean();
    dispatch(events::kGuideDungeonmapResume);
}

void GuidePhase::later(float seconds, std::function<void()> call) {
    // The delay is an action of the guide itself, so stopping the guide's actions cancels the
    // call.
    runAction(act::after(seconds, [call = std::move(call)] { call(); }));
}

void GuidePhase::checkpoint(guide::Phase phase) {
    sendCommand(commands::kGuideRecord, guide::number(phase));
}

void GuidePhase::openMask(Node* scene, float width, float height, Point position, bool shown) {
    canClose = false;
    mask->onSetSpriteAndPosition(width, height, position);
    clearMask();
    mask->onTouch({this, &GuidePhase::touchEndedHandler});
    // With shown false the mask is set up but put on no scene, and step 1 is not started from
    // here.
    if (!shown) return;
    mask->removeFromParent(false);
    scene->addChild(mask, kMaskZ);
    mask->setOpacity(0);
    // Step 1 goes through admits like any report, so a kPrevious guide must still be at step 0
    // when the fade ends.
    mask->runAction(
        act::sequence(act::easeBackOut(act::fadeIn(kMaskFadeIn)), act::call(this, &GuidePhase::startFirstStep)));
}
