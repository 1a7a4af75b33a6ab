-- Several shots, each at a random enemy. Option: `arrows`.

local Skill = require("Skill")

initHeroSkill = Skill.nothing

function playHeroSkill(skill)
    local enemies = Skill.enemies(skill)
    if #enemies == 0 then return end
    skill:playAudio()
    for arrow = 0, Skill.recipe(skill).arrows - 1 do
        local unit = enemies[math.random(#enemies)]
        local to = Skill.centreOf(skill, unit:getIndex())
        Skill.throw(skill, skill:getOriginPos(), to, 0.12 * arrow, function() Skill.hurt(skill, unit) end)
    end
end
