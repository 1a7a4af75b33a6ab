-- Target rule 5: the enemy in the column nearest to the caster's, and of those the one in front.

local Combat = require("Combat")

function chooseTarget(attack)
    local column = Combat.column(attack:getCasterIndex())
    local best, bestDistance = nil, math.huge
    for _, unit in ipairs(Combat.enemies(attack:getTargets(), attack:getTargetBossIndex())) do
        local cell = unit:getIndex()
        local distance = 10 * math.abs(Combat.column(cell) - column) + Combat.row(cell)
        if distance < bestDistance then best, bestDistance = unit, distance end
    end
    attack:setTarget(best)
end
