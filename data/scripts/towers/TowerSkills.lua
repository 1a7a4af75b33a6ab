-- What the gems' skill scripts share.

local Combat = require("Combat")

local TowerSkills = {}

-- Target types: playTowerSkill is given the defender's base, or the attacker's board.
TowerSkills.BASE = 0
TowerSkills.BOARD = 1

-- A number from the skill's row of "gem_skill"; 0 when there is none.
TowerSkills.setting = Combat.setting

-- A sprite that repeats one of the gem's animations, such as "block".
function TowerSkills.picture(skill, name)
    return Combat.animatedSprite(string.format("tower6_gem%d_%s", skill:getGem(), name))
end

return TowerSkills
