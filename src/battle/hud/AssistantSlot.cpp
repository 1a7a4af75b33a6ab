/*
 * Creates the borrowed hero's skill and shows a glow for it on the slot's parent. The glow comes
 * when a cooldown finishes and goes when a skill is used, both through events.
 */
#include "battle/hud/AssistantSlot.h"

#include "battle/common/Feedback.h"
#include "battle/skills/HeroSkill.h"
#include "core/Configs.h"
#include "core/Events.h"
#include "core/Utils.h"
#include "ui/Build.h"

namespace {

/// The bottom frame's.
constexpr int kTipZOrder = 50;

}  // namespace

bool AssistantSlot::init(const struct_assist& assistant) {
    const ConfigRow* hero = configs()->getHeroConfig(assistant.mid, assistant.star);
    // A hero without a configuration row gets attack type 0.
    skill_ =
        HeroSkill::create(assistant.mid, assistant.skillLevel, assistant.skill - 1, hero ? hero->integer("atype") : 0);
    if (!skill_) return false;
    skill_->setName("assistantSkill");
    skill_->setAssist();
    skill_->setOriginPos({295, 35});

    listen(events::kSkillCdFinish, &AssistantSlot::showTip);
    listen(events::kSkillUse, &AssistantSlot::removeTip);
    return true;
}

void AssistantSlot::showTip() {
    Node* hud = getParent();
    // The event can arrive while the slot has no parent to carry the glow.
    if (!hud) return;
    // Clears the old glow first, so that repeated cooldowns never stack two.
    removeTip();
    Sprite* tip = ui::named(feedback::looping(Utils::createAnimation("ub_assistant_skill_tip")), "assistantTip");
    tip_ = ui::add(hud, tip, {294, 27}, kTipZOrder);
}

void AssistantSlot::removeTip() {
    if (tip_) tip_->removeFromParent();
    tip_.reset();
}
