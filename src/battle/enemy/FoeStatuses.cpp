// The statuses that stop a unit for a while, and poison.

#include <utility>

#include "battle/enemy/Foe.h"
#include "battle/enemy/FoeEffects.h"
#include "core/Format.h"
#include "core/TextureUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Shader.h"

namespace {

/// Both the status's effect on the unit and a scared figure's trembling.
constexpr int kStatusTag = 983020;
constexpr int kRevertActionTag = 386533;
constexpr int kStatusZOrder = 10;

struct Bubble {
    int tag;
    Point position;
    float waitBefore;
    float waitAfter;
};

/// They take turns.
constexpr Bubble kBubbles[] = {
    {9442567, {33, 35}, 0.1f, 2.1f},
    {9442568, {23, 25}, 1.1f, 1.1f},
    {9442569, {15, 30}, 2.1f, 0.1f},
};

Sprite* createBubble(const Bubble& bubble) {
    Sprite* sprite = Sprite::create();
    Action* pop = act::spawn(act::fadeIn(0.01f), foe_effects::animate("eb_poisoned_effect"));
    sprite->runAction(act::repeatForever(
        act::sequence(act::delay(bubble.waitBefore), pop, act::fadeOut(0.01f), act::delay(bubble.waitAfter))));
    return sprite;
}

Shader* poisonShader(bool red) {
    return Shader::get(formatText("return vec4(%s * dot(c.rgb, vec3(0.299, 0.587, 0.114)), c.a);",
                                  red ? "vec3(1.0, 0.0, 0.0)" : "vec3(0.0, 1.0, 0.0)"));
}

}  // namespace

void Foe::setHarmEffect(int kind, int seconds, int value) {
    if (!alive_ || !sprite_) return;
    if (poison(kind, seconds, value) || boss_) return;

    void (Foe::*status)() = nullptr;
    switch (kind) {
        case kHarmStun: status = &Foe::stun; break;
        case kHarmScare: status = &Foe::scared; break;
        case kHarmPetrify: status = &Foe::petrifact; break;
        case kHarmBlind: status = &Foe::blind; break;
        case kHarmFreeze: status = &Foe::freeze; break;
        default: return;
    }
    revert();
    (this->*status)();
    revertAfter(seconds);
}

void Foe::revertAfter(int seconds) {
    stopActionByTag(kRevertActionTag);
    runAction(act::after(static_cast<float>(seconds), [this] { revert(); })->setTag(kRevertActionTag));
}

void Foe::stun() {
    showStatus("eb_stun_effect", {23, 38});
}

void Foe::blind() {
    showStatus("eb_blind_effect", {23, 25});
}

void Foe::freeze() {
    showStatus("eb_freezing_effect", {20, 0}, recoloursWhenHeld());
}

void Foe::scared() {
    if (!takesStatus()) return;
    stun();
    sprite_->setPosition(homePosition_);
    sprite_->runAction(act::repeatForever(foe_effects::shudder(3))->setTag(kStatusTag));
}

void Foe::petrifact() {
    if (!takesStatus()) return;
    TextureUtils::enableGrayscale(getFigure());
    stopAllActions();
    unscheduleAll();
    // The skill's timers are gone with the rest, so the skill is cancelled and `revert` frees the unit.
    if (std::exchange(skillHolds_, false)) skillBar_.hide();
    // Stone keeps whatever colour the figure shows; the other statuses give it back its own.
    const Color shown = sprite_->getColor();
    holdStill();
    sprite_->setColor(shown);
}

void Foe::showStatus(const char* animation, Point position, bool recolour) {
    if (!takesStatus()) return;
    foe_effects::replaceChild(this, foe_effects::looping(animation), position, kStatusZOrder, kStatusTag);
    holdStill();
    if (recolour) sprite_->setColor(baseColour_);
}

void Foe::holdStill() {
    sprite_->stopAllActions();
}

void Foe::liftPoisonTint() {
    TextureUtils::disableGrayscale(getFigure());
}

void Foe::revert() {
    if (!sprite_) return;
    removeFlash();
    stopActionByTag(kRevertActionTag);
    removeChildByTag(kStatusTag);
    TextureUtils::disableGrayscale(getFigure());
    sprite_->stopActionByTag(kStatusTag);
    sprite_->setPosition(homePosition_);
    if (recolours()) sprite_->setColor(baseColour_);

    unschedule(&Foe::updateCastProgress);
    castBar_.hide();
    // Going back to rest would cut a death animation short, and the unit would never die. A skill that holds the unit
    // goes on to its release: ending it here would free the attack to start over it and cut it before it takes effect.
    if (alive_ && !skillHolds_) stop();
}

bool Foe::poison(int kind, int ticks, int damagePerTick) {
    if ((kind != kHarmGreenPoison && kind != kHarmRedPoison) || !alive_ || !sprite_ || paused_) return false;
    redPoison_ = kind == kHarmRedPoison;
    poisonStyle(sprite_);
    poisonTicks_ = ticks;
    poisonDamage_ = damagePerTick;
    unschedule(&Foe::unpoison);
    unschedule(&Foe::poisoned);
    schedule(&Foe::poisoned, 1);
    return true;
}

void Foe::poisonStyle(Node* figure) {
    if (!figure || !sprite_) return;
    // The sprite of a skeletal unit only holds what is drawn.
    if (Node* drawn = figure == sprite_ ? getFigure() : figure) drawn->setShader(poisonShader(redPoison_));
    for (const Bubble& bubble : kBubbles) {
        foe_effects::replaceChild(this, createBubble(bubble), bubble.position, kStatusZOrder, bubble.tag);
    }
}

void Foe::poisoned() {
    if (poisonTicks_ < 1) return unpoison();
    if (!alive_) return;
    if (--poisonTicks_ == 0) scheduleOnce(&Foe::unpoison, 0.1f);
    if (absoluteDefence_) return;
    curHp_ -= poisonDamage_;
    suffer(poisonDamage_, foe_rules::kPlain);
}

void Foe::unpoison() {
    unschedule(&Foe::poisoned);
    liftPoisonTint();
    for (const Bubble& bubble : kBubbles) removeChildByTag(bubble.tag);
}
