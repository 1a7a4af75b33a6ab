#include "battle/common/ResultEmblem.h"

#include "battle/common/Feedback.h"
#include "ui/Ui.h"

namespace {

constexpr int kCaptionZOrder = 5;

Node* createEmblem(const char* caption) {
    Node* emblem = ui::at(ui::scaled(ui::group(), 0.01f), ui::windowCentre() + Point{0, 20});
    emblem->runAction(act::scaleTo(0.15f, 1));
    ui::add(emblem, ui::sprite(caption), {0, 0}, kCaptionZOrder);
    return emblem;
}

/// The side is 1 for the right wing and -1 for the left.
void addWing(Node* emblem, float side) {
    constexpr float kFoldedAngle = 120;
    Sprite* wing = ui::add(emblem, ui::sprite("ub_endanim_wing.png"), {40 * side, 24.75});
    wing->setFlippedX(side < 0);
    wing->setRotation(kFoldedAngle * side);
    wing->runAction(act::sequence(act::delay(0.3f), act::rotateBy(0.15f, -kFoldedAngle * side)));
}

Sprite* addUnseen(Node* emblem, const char* image, int z, Action* reveal) {
    Sprite* sprite = ui::add(emblem, ui::sprite(image), {0, 0}, z);
    sprite->setOpacity(0);
    sprite->runAction(reveal);
    return sprite;
}

Node* createLine(const char* textKey, Color color, float belowCentre) {
    return ui::at(ui::label(Configs::getText(textKey), 18, color), ui::windowCentre() - Point{0, belowCentre});
}

}  // namespace

Node* createVictoryEmblem() {
    Node* emblem = createEmblem("ub_text_battle_success.png");
    addWing(emblem, 1);
    addWing(emblem, -1);
    ui::add(emblem, ui::sprite("ub_endanim_shield.png"));
    ui::add(emblem, ui::sprite("ub_endanim_sword.png"));
    addUnseen(emblem, "ui_summon_light.png", -1, act::fadeIn(0.1f))->runAction(feedback::spin());
    addUnseen(emblem, "ub_endanim_sword_shine.png", 0,
              act::sequence(act::delay(0.1f), act::fadeTo(0.2f, 225), act::fadeOut(0.2f)));
    return emblem;
}

Node* createDefeatEmblem() {
    Node* emblem = createEmblem("ub_text_battle_failed.png");
    ui::add(emblem, ui::sprite("ub_endanim_shield_grey.png"));
    ui::add(emblem, ui::sprite("ub_endanim_sword_grey.png"))
        ->runAction(act::sequence(act::delay(0.1f), act::easeIn(act::rotateBy(0.3f, -30), 3)));
    return emblem;
}

Node* createContinuePrompt() {
    Node* prompt = createLine("ui_click_to_continue", {0, 224, 0}, 125);
    prompt->setOpacity(0);
    prompt->runAction(
        act::repeatForever(act::sequence(act::fadeIn(0.5f), act::delay(0.3f), act::fadeOut(0.5f), act::delay(0.3f))));
    return prompt;
}

Node* createDefeatReason(bool outOfTime) {
    return createLine(outOfTime ? "ui_battlelose_notime" : "ui_battlelose_herodie", color::kRed, 95);
}
