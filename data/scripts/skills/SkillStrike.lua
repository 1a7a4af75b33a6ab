-- A shot at an enemy of the player's choice. Options: `status`, and `wholeRow` to hit its row as well.

local Combat = require("Combat")
local Skill = require("Skill")

function initHeroSkill(skill)
    skill:setTargetRequire(true, Skill.PICK_ENEMY)
end

local function burnRow(skill, row)
    for column = 0, 6 do Skill.burst(skill, Skill.centreOf(skill, row * 7 + column)) end
    for _, unit in ipairs(Skill.enemies(skill, function(cell) return Combat.row(cell) == row end)) do
        Skill.hurt(skill, unit)
    end
end

function playHeroSkill(skill, target)
    if not target then return end
    local cell = target:getIndex()
    skill:playAudio()
    Skill.throw(skill, skill:getOriginPos(), Skill.centreOf(skill, cell), 0, function()
        skill:getScene():shaking(1)
        if Skill.recipe(skill).wholeRow then burnRow(skill, Combat.row(cell)) else Skill.hurt(skill, target) end
    end)
end
