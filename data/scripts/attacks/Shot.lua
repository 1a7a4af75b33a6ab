-- The steps that every soldier attack shares.
--
-- The game calls playAttack for each hit, and again when the target dies while the shot is on its way. The attack
-- ends when it has no hits left and is not casting. Its pictures are the frames soldierN_lG_b_e (in flight) and
-- soldierN_lG_b_a (the impact).

local Combat = require("Combat")
local act = engine.act
local Shot = {}

local NEAREST_ENEMY = 5 -- see chooseRule.lua
local CHEST = engine.point(0, 18)

function Shot.init(attack)
    attack:setChooseRule(NEAREST_ENEMY)
end

-- Flies one hit. `flight(from, to)` gives the action that takes the sprite there.
function Shot.play(attack, flight)
    local sprite, target = attack:getSprite(), attack:getTarget()
    local from = sprite:getPosition()
    local to = target and engine.add(attack:getTargetPos(), CHEST) or engine.point(from.x, 480)

    attack:setCasting()
    sprite:stopAllActions()
    sprite:runAction(attack:getEffect())
    if engine.distance(from, to) > 1 then sprite:setRotation(Combat.heading(from, to)) end
    sprite:runAction(act.sequence(flight(from, to), act.call(function()
        if target then
            attack:playHitAudio()
            Combat.show(attack:getScene(), attack:getHitEffect(), to):setFlippedX(attack:getHits() % 2 == 0)
            attack:proc_Damage()
        end
        attack:setHits(target and attack:getHits() - 1 or 0)
        attack:stopCasting()
    end)))
end

function Shot.straight(from, to, speed)
    return act.moveTo(engine.distance(from, to) / speed, to)
end

local function strike(attack, unit, share)
    local factor = share * attack:getDamageFactor() / 100 * attack:getDamagePerAttack() / 100
    unit:hit(attack:getDamage(), attack:getAttackType(), attack:getHitRate(), attack:getCritRate(), factor)
    unit:hitedAnim()
end

-- Hits the target, and with a share of the damage the others for which `reaches(columnsAway, rowsBehind)` holds.
function Shot.damage(attack, share, reaches)
    local target = attack:getTarget()
    if not Combat.isAlive(target) then return end
    local centre = target:getIndex()
    local bystanders = reaches and Combat.enemies(attack:getTargets(), attack:getTargetBossIndex(), function(cell)
        return reaches(math.abs(Combat.column(cell) - Combat.column(centre)), Combat.row(cell) - Combat.row(centre))
    end)

    strike(attack, target, 1)
    for _, unit in ipairs(bystanders or {}) do
        if unit ~= target then strike(attack, unit, share) end
    end
end

return Shot
