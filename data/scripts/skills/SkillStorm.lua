-- Something falls from the sky on every enemy. Option: `status`.

local Skill = require("Skill")

function initHeroSkill(skill)
    skill:setVelocity(600)
    skill:setTargetDev(-70, 190)
end

function playHeroSkill(skill)
    skill:playAudio()
    for place, unit in ipairs(Skill.enemies(skill)) do
        local to = Skill.centreOf(skill, unit:getIndex())
        Skill.throw(skill, engine.add(to, skill:getTargetDev()), to, 0.05 * place, function()
            if place == 1 then skill:getScene():shaking(2) end
            Skill.hurt(skill, unit)
        end)
    end
end
