-- Sends the column of a chosen tile into battle, and raises the damage of the whole board for a while.

local Combat = require("Combat")
local Skill = require("Skill")

local WHOLE_COLUMN, NO_BUFF, DAMAGE_BONUS = 1, -1, 0
local TILES, ROWS = 28, 4
-- From a cell's corner on the board to its centre in the battle.
local CELL_CENTRE = engine.point(36.5, 90.5)

function initHeroSkill(skill)
    skill:setTargetRequire(true, Skill.PICK_TILE)
    skill:setBuffType(Skill.BOARD_BUFF)
end

function playHeroSkill(skill, tile)
    if not tile then return end
    skill:playAudio()
    for row = 0, ROWS - 1 do
        local cell = row * 7 + Combat.column(tile:getIndex())
        Skill.burst(skill, engine.add(vl.Matrix:getSoldierPosAt(cell), CELL_CENTRE))
    end
    Skill.startBuff(skill)
    skill:getScene():specialRemove(tile, WHOLE_COLUMN, NO_BUFF, 0)
end

function addBuffByHeroSkill(skill)
    local icons = engine.Array:create()
    for _ = 1, TILES do
        local icon = Combat.looping(Skill.art(skill, "shot"))
        icon:setPosition(33, 9)
        icons:addObject(icon)
    end
    skill:getScene():setBuff(icons, DAMAGE_BONUS, skill:getValue(), true, false)
end

effectOnTimeByHeroSkill = Skill.nothing

function cancelBuffByHeroSkill(skill)
    skill:getScene():removeBuff(DAMAGE_BONUS)
end
