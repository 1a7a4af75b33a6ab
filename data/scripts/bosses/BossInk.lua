-- Blots of ink that hold some of the board's tiles for a while.

local BossSkills = require("BossSkills")

local HOLD_TILES = 2 -- The kind of block under which a tile can neither move nor match.

function initBossSkill(skill)
    skill:setTargetType(BossSkills.BOARD)
    skill:setValue(BossSkills.setting(skill, "count"))
end

function playBossSkill(skill, board)
    local blots = engine.Array:create()
    for _ = 1, skill:getValue() do
        local blot = BossSkills.picture(skill, "block")
        blot:setPosition(engine.point(21, 21)) -- Within its cell.
        blots:addObject(blot)
    end
    skill:playAudio()
    blots:retain() -- The board takes this reference over.
    board:block(skill:getValue(), BossSkills.setting(skill, "buffTime"), HOLD_TILES, blots)
end
