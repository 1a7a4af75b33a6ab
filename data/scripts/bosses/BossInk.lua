-- Blots of ink that hold some of the board's tiles for a while.

local BossSkills = require("BossSkills")
local Combat = require("Combat")

function initBossSkill(skill)
    skill:setTargetType(BossSkills.BOARD)
    skill:setValue(BossSkills.setting(skill, "count"))
end

function playBossSkill(skill, board)
    skill:playAudio()
    Combat.holdTiles(board, skill:getValue(), BossSkills.setting(skill, "buffTime"),
                     function() return BossSkills.picture(skill, "block") end)
end
