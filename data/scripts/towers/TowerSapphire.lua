-- The sapphire freezes some of the attacker's tiles, which can then neither move nor match for a while.

local TowerSkills = require("TowerSkills")

local HOLD_TILES = 2 -- The kind of block under which a tile can neither move nor match.

function initTowerSkill(skill)
    skill:setTargetType(TowerSkills.BOARD)
    skill:setValue(TowerSkills.setting(skill, "value"))
end

function playTowerSkill(skill, board)
    local ice = engine.Array:create()
    for _ = 1, skill:getValue() do
        local block = TowerSkills.picture(skill, "block")
        block:setPosition(engine.point(21, 21)) -- Within its cell.
        ice:addObject(block)
    end
    ice:retain() -- The board takes this reference over.
    board:block(skill:getValue(), TowerSkills.setting(skill, "buffTime"), HOLD_TILES, ice)
end
