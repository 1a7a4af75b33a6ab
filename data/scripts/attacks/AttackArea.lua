-- A bomb that is lobbed at one enemy and splashes those around it.

local Shot = require("Shot")
local act = engine.act

initAttack = Shot.init

function playAttack(attack)
    Shot.play(attack, function(_, to)
        local rise = act.sequence(act.scaleTo(0.3, 1.5), act.scaleTo(0.3, 1))
        return act.spawn(act.jumpTo(0.6, to, 70, 1), act.rotateBy(0.6, 540), rise)
    end)
end

function proc_damage_by_Attack(attack)
    Shot.damage(attack, 0.35, function(columnsAway, rowsBehind) return columnsAway <= 1 and math.abs(rowsBehind) <= 1 end)
end
