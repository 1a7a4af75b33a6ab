-- What the bosses' skill scripts share.

local Combat = require("Combat")

local BossSkills = {}

-- Target types: playBossSkill is given the enemy formation, or the player's board.
BossSkills.FORMATION = 0
BossSkills.BOARD = 1

-- A number from the skill's row of "boss_skill_detail"; 0 when there is none.
BossSkills.setting = Combat.setting

-- The boss's damage, scaled by the row's "value" in percent.
function BossSkills.damage(skill)
    return math.floor(skill:getDamage() * BossSkills.setting(skill, "value") / 100)
end

-- A sprite that repeats one of the boss's animations, such as "ball".
function BossSkills.picture(skill, name)
    return Combat.animatedSprite(string.format("soldier%d_l1_f_s_%s", skill:getMid(), name))
end

return BossSkills
