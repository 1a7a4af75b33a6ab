-- Heals the hero. Option: `attackRatio` also multiplies the hero's attack for a while.

local Skill = require("Skill")

function initHeroSkill(skill)
    skill:setBuffType(Skill.ATTACK_BUFF)
end

function playHeroSkill(skill)
    skill:playAudio()
    Skill.burstOnHero(skill)
    Skill.heal(skill, skill:getValue())
    if Skill.recipe(skill).attackRatio then Skill.startBuff(skill) end
end

function addBuffByHeroSkill(skill)
    Skill.hero():setAttackRatio(Skill.recipe(skill).attackRatio)
end

effectOnTimeByHeroSkill = Skill.nothing

function cancelBuffByHeroSkill()
    Skill.hero():resumeAttack()
end
