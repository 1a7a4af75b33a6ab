/*
 * Builds the nodes that announce how a battle ended, and returns each with its actions already
 * started, for the caller to add. Both emblems grow from one root, so their parts scale with it.
 * The parts time themselves by `settle` from that same start, and the last of them must end within
 * victorySeconds() or defeatSeconds().
 */
#include "battle/common/ResultEmblem.h"

#include "battle/common/Feedback.h"
#include "ui/Ui.h"

namespace {

constexpr int kCaptionZOrder = 5;

Node* createEmblem(const char* caption, const EmblemMotion& motion) {
    Node* emblem = ui::at(ui::scaled(ui::group(), 0.01f), ui::windowCentre() + Point{0, 20});
    Action* grow = act::scaleTo(motion.grow, 1);
    emblem->runAction(motion.bounces ? act::easeBounceOut(grow) : grow);
    // Added first, the caption still lies over the shield and the sword because of its z-order.
    ui::add(emblem, ui::sprite(caption), {0, 0}, kCaptionZOrder);
    return emblem;
}

/// The side is 1 for the right wing and -1 for the left.
void addWing(Node* emblem, float side, const EmblemMotion& motion) {
    // Each wing starts turned by this angle and turns back by the same: the left one from -120 by
    // 120, the right one from 120 by -120, so that both rest at 0.
    constexpr float kFoldedAngle = 120;
    Sprite* wing = ui::add(emblem, ui::sprite("ub_endanim_wing.png"), {40 * side, 24.75});
    wing->setFlippedX(side < 0);
    wing->setRotation(kFoldedAngle * side);
    wing->runAction(act::sequence(act::delay(motion.settle + motion.wingDelay),
                                  act::rotateBy(motion.wingTurn, -kFoldedAngle * side)));
}

// The sprite starts transparent, so `reveal` has to bring up its opacity. It is returned so that
// another action can run beside the reveal.
Sprite* addUnseen(Node* emblem, const char* image, int z, Action* reveal) {
    Sprite* sprite = ui::add(emblem, ui::sprite(image), {0, 0}, z);
    sprite->setOpacity(0);
    sprite->runAction(reveal);
    return sprite;
}

Label* createLine(const char* textKey, Color color, float belowCentre) {
    return ui::at(ui::label(Configs::getText(textKey), 18, color), ui::windowCentre() - Point{0, belowCentre});
}

}  // namespace

Node* createVictoryEmblem(const EmblemMotion& motion) {
    Node* emblem = createEmblem("ub_text_battle_success.png", motion);
    addWing(emblem, 1, motion);
    addWing(emblem, -1, motion);
    ui::add(emblem, ui::sprite("ub_endanim_shield.png"));
    ui::add(emblem, ui::sprite("ub_endanim_sword.png"));
    addUnseen(emblem, "ui_summon_light.png", -1, act::sequence(act::delay(motion.settle), act::fadeIn(0.1f)))
        ->runAction(feedback::spin());
    // This ends at settle + 0.5, the time that victorySeconds() gives.
    addUnseen(emblem, "ub_endanim_sword_shine.png", 0,
              act::sequence(act::delay(motion.settle + 0.1f), act::fadeTo(0.2f, 225), act::fadeOut(0.2f)));
    return emblem;
}

Node* createDefeatEmblem(const EmblemMotion& motion) {
    Node* emblem = createEmblem("ub_text_battle_failed.png", motion);
    ui::add(emblem, ui::sprite("ub_endanim_shield_grey.png"));
    // The tilt ends at settle + 0.4, as defeatSeconds() says.
    ui::add(emblem, ui::sprite("ub_endanim_sword_grey.png"))
        ->runAction(act::sequence(act::delay(motion.settle + 0.1f), act::easeIn(act::rotateBy(0.3f, -30), 3)));
    return emblem;
}

Node* createContinuePrompt() {
    Node* prompt = createLine("ui_click_to_continue", {0, 224, 0}, 125);
    prompt->setOpacity(0);
    // One blink takes 1.6 seconds and begins with the fade in, hence the opacity of 0 above.
    prompt->runAction(
        act::repeatForever(act::sequence(act::fadeIn(0.5f), act::delay(0.3f), act::fadeOut(0.5f), act::delay(0.3f))));
    return prompt;
}

Node* createDefeatReason(bool outOfTime) {
    return createLine(outOfTime ? "ui_battlelose_notime" : "ui_battlelose_herodie", color::kRed, 95);
}
