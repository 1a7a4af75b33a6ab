-- Chooses the script of a boss's skill by the "skilltype" of its row in "boss_skill_detail".
-- That script defines initBossSkill(skill) and playBossSkill(skill, target).

local scripts = {
    [1] = "BossStrike.lua",
    [2] = "BossDrain.lua",
    [3] = "BossBalls.lua",
    [4] = "BossInk.lua",
    -- Absolute defence: the game raises the barrier, and plays the skill once a second until it falls.
    [15] = "BossBalls.lua",
}

function getBossSkillLua(skill)
    local script = scripts[require("BossSkills").setting(skill, "skilltype")]
    return script and {filename = script}
end
