-- Names the script of each gem's skill, and of the castle's, which has no gem. That script defines initTowerSkill(skill) and playTowerSkill(skill, target).

local scripts = {
    [0] = "TowerHorn.lua",
    [1] = "TowerRuby.lua",
    [2] = "TowerSapphire.lua",
    [3] = "TowerEmerald.lua",
}

function getTowerSkillLua(skill)
    local script = scripts[skill:getGem()]
    return script and {filename = script}
end
