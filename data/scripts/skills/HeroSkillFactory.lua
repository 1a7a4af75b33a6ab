-- Names the script of each hero skill.

local Skill = require("Skill")

function getHeroSkillLua(skill)
    local recipe = Skill.recipe(skill)
    return recipe and {filename = recipe.script}
end

-- The scripts ask the skill for its scene and targets, so they serve the castle battle as they are.
getHeroPvPSkillLua = getHeroSkillLua
