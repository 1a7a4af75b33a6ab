-- The steps that hero skills share.
--
-- All scripts share one set of globals, so each defines every entry function that the game will call on it.
-- A skill's pictures are the frames heroN_skillI_shot (in flight, or lasting) and heroN_skillI_hit (played once).

local Combat = require("Combat")
local act = engine.act
local Skill = {}

Skill.PICK_ENEMY, Skill.PICK_TILE = 0, 1
-- A buff replaces any other of its type.
Skill.BOARD_BUFF, Skill.SHIELD_BUFF, Skill.ATTACK_BUFF = 1, 2, 3

local AVATAR = engine.point(45, 42)
local PERCENT_OF_FULL_HEALTH = 0
local NEVER_MISSES, NEVER_CRITICAL = 1000, 0

function Skill.recipe(skill)
    local skills = require("SkillBook")[skill:getHeroMid()]
    return skills and skills[skill:getSkillIdx() + 1]
end

function Skill.hero() return vl.Player:getInstance():getActiveHero() end

function Skill.art(skill, part)
    return string.format("hero%d_skill%d_%s", skill:getHeroMid(), skill:getSkillIdx(), part)
end

function Skill.enemies(skill, accepts)
    return Combat.enemies(skill:getTargets(), skill:getBossIndex(), accepts)
end

function Skill.centreOf(skill, cell)
    return engine.add(skill:getTargetPosAt(cell), engine.point(skill:getENEMY_X() + 20, skill:getENEMY_Y() + 22))
end

function Skill.burst(skill, position)
    return Combat.show(skill:getScene(), Combat.frames(Skill.art(skill, "hit")), position)
end

function Skill.burstOnHero(skill)
    local sprite = engine.Sprite:create()
    sprite:setPosition(AVATAR)
    skill:getScene():addTopEffectNode(sprite)
    sprite:runAction(act.sequence(Combat.frames(Skill.art(skill, "hit"), 0.1), act.removeSelf()))
end

-- After a wait, flies the skill's shot between two places, where it bursts and calls `land`.
function Skill.throw(skill, from, to, wait, land)
    local flight = act.easeSineIn(act.moveTo(0.15 + engine.distance(from, to) / skill:getVelocity(), to))
    local shot = Combat.show(skill:getScene(), act.sequence(act.delay(wait), act.show(), flight, act.call(function()
        Skill.burst(skill, to)
        land()
    end)), from)
    shot:setVisible(false)
    shot:setRotation(Combat.heading(from, to))
    shot:runAction(act.repeatForever(Combat.frames(Skill.art(skill, "shot"))))
end

-- Deals the skill's value, a percentage of the hero's attack, and then its status. A poison deals it each second.
function Skill.hurt(skill, unit)
    if not Combat.isAlive(unit) then return end
    local status = Skill.recipe(skill).status
    local spread = 1 + skill:getFloatValue() / 100
    local damage = math.floor(Skill.hero():getFinalAttack() * skill:getValue() / 100 * spread)

    if damage > 0 and status ~= Combat.POISON then
        unit:hit(damage, skill:getDamageType(), NEVER_MISSES, NEVER_CRITICAL)
        unit:hitedAnim()
    end
    if status and unit:isAlive() then unit:setHarmEffect(status, skill:getBuffTime(), damage) end
end

function Skill.heal(skill, percent)
    skill:getScene():healingHero(PERCENT_OF_FULL_HEALTH, percent)
end

-- Puts the skill in the buff row, which calls addBuffByHeroSkill, effectOnTimeByHeroSkill and cancelBuffByHeroSkill.
function Skill.startBuff(skill)
    skill:getScene():addBufftoList(skill:getBuffType(), skill:getBuffIcon(), skill, skill:getBuffTime())
end

function Skill.nothing() end

return Skill
