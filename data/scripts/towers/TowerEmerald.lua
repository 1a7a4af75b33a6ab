-- The emerald mends every building of the base that still stands.

local TowerSkills = require("TowerSkills")

local HIT_POINTS = 1 -- healAll's mode for a number of hit points, not a percentage.

function initTowerSkill(skill)
    skill:setTargetType(TowerSkills.BASE)
    skill:setValue(TowerSkills.setting(skill, "value"))
end

function playTowerSkill(skill, base)
    base:healAll(HIT_POINTS, skill:getValue())
end
