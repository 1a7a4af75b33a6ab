-- For a while, the hero hits the harder the closer he is to defeat.

local Skill = require("Skill")

local DESPERATION = 0

function initHeroSkill(skill)
    skill:setBuffType(Skill.ATTACK_BUFF)
end

function playHeroSkill(skill)
    skill:playAudio()
    Skill.burstOnHero(skill)
    Skill.startBuff(skill)
end

function addBuffByHeroSkill(skill)
    Skill.hero():setAttackBonus(DESPERATION, skill:getValue())
end

effectOnTimeByHeroSkill = Skill.burstOnHero

function cancelBuffByHeroSkill()
    Skill.hero():clearBonus()
end
