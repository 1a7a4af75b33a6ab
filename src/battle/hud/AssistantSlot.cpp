#include "battle/hud/AssistantSlot.h"

#include "battle/common/Feedback.h"
#include "battle/skills/HeroSkill.h"
#include "core/Configs.h"
#include "core/Events.h"
#include "core/Utils.h"
#include "ui/Build.h"

bool AssistantSlot::init(const struct_assist& assistant) {
    const ConfigRow* hero = configs()->getHeroConfig(assistant.mid, assistant.star);
    skill_ =
        HeroSkill::create(assistant.mid, assistant.skillLevel, assistant.skill - 1, hero ? hero->integer("atype") : 0);
    if (!skill_) return false;
    skill_->setName("assistantSkill");
    skill_->setAssist();
    skill_->setOriginPos({295, 35});

    showTip();
    listen(events::kSkillCdFinish, &AssistantSlot::showTip);
    listen(events::kSkillUse, [this] { removeAllChildren(); });
    return true;
}

void AssistantSlot::showTip() {
    removeAllChildren();
    ui::add(this, feedback::looping(Utils::createAnimation("ub_assistant_skill_tip")), {294, 27});
}
