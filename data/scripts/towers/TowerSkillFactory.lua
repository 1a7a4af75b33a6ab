-- Names the script of each gem's skill. That script defines initTowerSkill(skill) and playTowerSkill(skill, target).

local scripts = {
    [1] = "TowerRuby.lua",
    [2] = "TowerSapphire.lua",
    [3] = "TowerEmerald.lua",
}

function getTowerSkillLua(skill)
    local script = scripts[skill:getGem()]
    return script and {filename = script}
end
