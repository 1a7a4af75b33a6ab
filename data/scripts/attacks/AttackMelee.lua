-- A weapon that rushes up to one enemy and then swings once for each hit.

local Shot = require("Shot")
local act = engine.act

initAttack = Shot.init
proc_damage_by_Attack = Shot.damage

function playAttack(attack)
    -- The two blades of a double attack would otherwise hide each other.
    local side = math.random() < 0.5 and -1 or 1
    Shot.play(attack, function(from, to)
        local ready = engine.add(to, engine.point(side * (10 + 8 * math.random()), -14))
        local rush = act.easeSineOut(Shot.straight(from, ready, 480 + 160 * math.random()))
        local swing = act.spawn(act.moveTo(0.1, to), act.rotateTo(0.1, -70 * side))
        return act.sequence(rush, act.rotateTo(0.07, 50 * side), swing)
    end)
end
