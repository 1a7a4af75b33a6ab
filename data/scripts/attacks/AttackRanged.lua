-- An arrow or a bolt that flies straight at one enemy.

local Shot = require("Shot")

initAttack = Shot.init
proc_damage_by_Attack = Shot.damage

function playAttack(attack)
    Shot.play(attack, function(from, to) return Shot.straight(from, to, 620) end)
end
