-- A thrust that runs through its target and the enemies behind it.

local Combat = require("Combat")
local Shot = require("Shot")
local act = engine.act

initAttack = Shot.init

function playAttack(attack)
    Shot.play(attack, function(from, to)
        local below = engine.add(to, engine.point(0, -40))
        return act.sequence(Shot.straight(from, below, 600), act.rotateTo(0.06, 0), act.moveTo(0.05, to))
    end)
end

function proc_damage_by_Attack(attack)
    Shot.damage(attack, 0.6, function(columnsAway, rowsBehind) return columnsAway == 0 and rowsBehind > 0 end)

    local onward = act.spawn(act.moveBy(0.2, engine.point(0, 110)), act.easeSineIn(act.fadeOut(0.2)))
    Combat.show(attack:getScene(), onward, attack:getSprite():getPosition()):runAction(attack:getEffect())
end
