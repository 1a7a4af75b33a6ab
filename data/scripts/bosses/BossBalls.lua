-- Balls that hang over the board, and strike the hero unless they are tapped in time.

local BossSkills = require("BossSkills")

local LEFT, WIDTH, BOTTOM, TOP = 30, 260, 130, 250

function initBossSkill(skill)
    skill:setTargetType(BossSkills.BOARD)
    skill:setValue(BossSkills.damage(skill))
end

function playBossSkill(skill)
    local count = BossSkills.setting(skill, "count")
    local seconds = BossSkills.setting(skill, "buffTime")
    skill:playAudio()
    for lane = 1, count do
        -- Each ball has a lane of its own, so that none hides another.
        local x = LEFT + WIDTH * (lane - 0.75 + 0.5 * math.random()) / count
        local place = engine.point(x, math.random(BOTTOM, TOP))
        local picture = BossSkills.picture(skill, "ball")
        local ball = vl.ClickBall:create(picture, skill:getValue(), skill:getDamageType(), seconds, place)
        ball:setPosition(skill:getBossPos())
        vl.BattleScene:getInstance():addEffectNode(ball)
        ball:rise()
    end
end
