-- What the gems' skill scripts share.

local TowerSkills = {}

-- Target types: playTowerSkill is given the defender's base, or the attacker's board.
TowerSkills.BASE = 0
TowerSkills.BOARD = 1

-- A number from the skill's row of "gem_skill"; 0 when there is none.
function TowerSkills.setting(skill, column)
    local row = skill:getSkillDetail()
    return row and row:valueForKey(column):intValue() or 0
end

-- A sprite that repeats one of the gem's animations, such as "block".
function TowerSkills.picture(skill, name)
    local frames = string.format("tower6_gem%d_%s", skill:getGem(), name)
    local sprite = engine.Sprite:createWithFrameName(frames .. "0.png")
    sprite:runAction(engine.act.repeatForever(engine.act.animate(vl.Utils:createAnimation(frames))))
    return sprite
end

return TowerSkills
