-- The three skills of each hero: the script, and the options that the script reads.
-- Their values and durations are in the "skill_detail" table.

local Combat = require("Combat")

return {
    [1] = { -- Leon
        {script = "SkillCharge.lua"},
        {script = "SkillShield.lua", blows = 3, hardens = true},
        {script = "SkillStorm.lua"},
    },
    [2] = { -- Sylva
        {script = "SkillVolley.lua", arrows = 3},
        {script = "SkillStrike.lua", status = Combat.POISON},
        {script = "SkillStorm.lua"},
    },
    [3] = { -- Bao
        {script = "SkillHeal.lua"},
        {script = "SkillShield.lua", blows = 4, heals = true},
        {script = "SkillHeal.lua", attackRatio = 2},
    },
    [4] = { -- Ember
        {script = "SkillStrike.lua"},
        {script = "SkillStrike.lua", wholeRow = true},
        {script = "SkillStorm.lua"},
    },
    [5] = { -- Raja
        {script = "SkillStrike.lua", status = Combat.STUN},
        {script = "SkillRage.lua"},
        {script = "SkillStorm.lua", status = Combat.STUN},
    },
    [9] = { -- Luna
        {script = "SkillStrike.lua", status = Combat.FREEZE},
        {script = "SkillStorm.lua", status = Combat.PETRIFY},
        {script = "SkillStorm.lua", status = Combat.FREEZE},
    },
    [201] = { -- Wisdom Owl
        {script = "SkillStrike.lua"},
        {script = "SkillHeal.lua"},
        {script = "SkillStorm.lua"},
    },
}
