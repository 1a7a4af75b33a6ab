-- The ruby turns every shot of its tower into a fireball, which also burns a little of the hero's mana.

local TowerSkills = require("TowerSkills")

local BURNING = 5 -- Meets the hero's magic defence, and burns mana.
local BURNT_MANA = 15

function initTowerSkill(skill)
    skill:setTargetType(TowerSkills.BOARD)
    skill:setValue(skill:getDamage() + TowerSkills.setting(skill, "value"))
end

function playTowerSkill(skill)
    local scene = vl.PvPBattleScene:getInstance()
    scene:handleTowerSkillAttack(skill:getGem(), skill:getValue(), BURNING, skill:getBossPos(), false, BURNT_MANA)
end
