-- What the bosses' skill scripts share.

local BossSkills = {}

-- Target types: playBossSkill is given the enemy formation, or the player's board.
BossSkills.FORMATION = 0
BossSkills.BOARD = 1

-- A number from the skill's row of "boss_skill_detail"; 0 when there is none.
function BossSkills.setting(skill, column)
    local row = skill:getSkillDetail()
    return row and row:valueForKey(column):intValue() or 0
end

-- The boss's damage, scaled by the row's "value" in percent.
function BossSkills.damage(skill)
    return math.floor(skill:getDamage() * BossSkills.setting(skill, "value") / 100)
end

-- A sprite that repeats one of the boss's animations, such as "ball".
function BossSkills.picture(skill, name)
    local frames = string.format("soldier%d_l1_f_s_%s", skill:getMid(), name)
    local sprite = engine.Sprite:createWithFrameName(frames .. "0.png")
    sprite:runAction(engine.act.repeatForever(engine.act.animate(vl.Utils:createAnimation(frames))))
    return sprite
end

return BossSkills
