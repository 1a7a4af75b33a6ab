-- A blow that also heals the boss by a share of the hero's hit points.

local BossSkills = require("BossSkills")

local STOLEN_PERCENT = 15

function initBossSkill(skill)
    skill:setTargetType(BossSkills.FORMATION)
    skill:setValue(BossSkills.damage(skill))
end

function playBossSkill(skill)
    local scene = vl.BattleScene:getInstance()
    skill:playAudio()
    scene:handleBossSkillAttack(skill:getMid(), skill:getValue(), skill:getDamageType(), true, STOLEN_PERCENT)
end
