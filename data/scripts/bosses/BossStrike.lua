-- One heavy blow at the hero, which no shield stops.

local BossSkills = require("BossSkills")

function initBossSkill(skill)
    skill:setTargetType(BossSkills.FORMATION)
    skill:setValue(BossSkills.damage(skill))
end

function playBossSkill(skill)
    local scene = vl.BattleScene:getInstance()
    skill:playAudio()
    scene:handleBossSkillAttack(skill:getMid(), skill:getValue(), skill:getDamageType())
    scene:shaking(3)
end
