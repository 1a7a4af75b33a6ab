-- The castle's horn rallies the base: the next shot of every building still standing hits harder.

local TowerSkills = require("TowerSkills")

local ATTACK_BONUS = 0 -- setBuff's kind for a bonus on the damage of the next shot, in percent.
local RALLIED_SOLDIER = 0 -- No soldier's buff icon: the castle shows its own.

function initTowerSkill(skill)
    skill:setTargetType(TowerSkills.BASE)
    skill:setValue(TowerSkills.setting(skill, "value"))
end

function playTowerSkill(skill, base)
    base:setBuff(RALLIED_SOLDIER, ATTACK_BONUS, skill:getValue(), false, false)
end
