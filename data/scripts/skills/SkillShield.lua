-- A shield that takes a few blows. Options: `blows`; `hardens` raises the defence by the skill's value while it
-- lasts, and `heals` restores that share of health over the same time.

local Combat = require("Combat")
local Skill = require("Skill")

function initHeroSkill(skill)
    skill:setBuffType(Skill.SHIELD_BUFF)
end

function playHeroSkill(skill)
    skill:playAudio()
    Skill.burstOnHero(skill)
    -- The buff comes first, as replacing an older one clears that one's shield.
    Skill.startBuff(skill)
    skill:getScene():addShield(skill:getValue(), Skill.recipe(skill).blows, Combat.looping(Skill.art(skill, "shot")))
end

function addBuffByHeroSkill(skill)
    if Skill.recipe(skill).hardens then skill:getScene():addHeroDef(skill:getValue()) end
end

function effectOnTimeByHeroSkill(skill)
    -- A buff of n seconds ticks n + 1 times.
    if Skill.recipe(skill).heals then Skill.heal(skill, skill:getValue() / (skill:getBuffTime() + 1)) end
end

function cancelBuffByHeroSkill(skill)
    skill:getScene():resumeHeroDef()
    skill:getScene():clearShield()
end
