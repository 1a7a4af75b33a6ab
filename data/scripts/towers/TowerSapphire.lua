-- The sapphire freezes some of the attacker's tiles, which can then neither move nor match for a while.

local Combat = require("Combat")
local TowerSkills = require("TowerSkills")

function initTowerSkill(skill)
    skill:setTargetType(TowerSkills.BOARD)
    skill:setValue(TowerSkills.setting(skill, "value"))
end

function playTowerSkill(skill, board)
    Combat.holdTiles(board, skill:getValue(), TowerSkills.setting(skill, "buffTime"),
                     function() return TowerSkills.picture(skill, "block") end)
end
