-- Names the script that drives each soldier's attacks.

local SCRIPTS = {
    [3] = "AttackRanged.lua",
    [4] = "AttackRanged.lua",
    [6] = "AttackArea.lua",
    [7] = "AttackRanged.lua",
    [10] = "AttackPiercing.lua",
}

function getAttackLua(soldier)
    return {filename = SCRIPTS[soldier:getValue()] or "AttackMelee.lua"}
end

-- The scripts ask the attack for its scene and targets, so they serve the castle battle as they are.
getPvPAttackLua = getAttackLua
