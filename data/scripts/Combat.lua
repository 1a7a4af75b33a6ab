-- What attacks and the skills of heroes, bosses and gems share: finding enemies, showing effects, reading a skill's row.
-- A grid is the enemy's array of cells, 7 to a row, in the campaign and in the castle battle alike.

local act = engine.act
local Combat = {}

Combat.STUN, Combat.PETRIFY, Combat.POISON, Combat.FREEZE = 1, 3, 4, 6

function Combat.column(cell) return cell % 7 end
function Combat.row(cell) return math.floor(cell / 7) end

-- A unit that was kept across frames may have been destroyed since.
function Combat.isAlive(unit)
    return unit ~= nil and not tolua.isnull(unit) and unit:isAlive()
end

-- The living enemies in the cells that `accepts(cell)` takes, or in all. A boss fills several cells, but counts once.
function Combat.enemies(grid, bossCell, accepts)
    local found, seen = {}, {}
    for cell = 0, grid:count() - 1 do
        local unit = grid:getObjectAtIndex(cell)
        if unit:isAlive() and (not accepts or accepts(cell)) then
            if unit:isFakeBoss() then unit = grid:getObjectAtIndex(bossCell) end
            if Combat.isAlive(unit) and not unit:isFakeBoss() and not seen[unit] then
                seen[unit] = true
                found[#found + 1] = unit
            end
        end
    end
    return found
end

-- The rotation that turns a picture that points up towards a place.
function Combat.heading(from, to)
    return math.deg(math.atan2(to.x - from.x, to.y - from.y))
end

-- The action that plays the frames NAME0.png, NAME1.png and so on.
function Combat.frames(name, secondsPerFrame)
    return act.animate(vl.Utils:createAnimation(name, secondsPerFrame or 0.06))
end

function Combat.looping(name)
    local sprite = engine.Sprite:create()
    sprite:runAction(act.repeatForever(Combat.frames(name, 0.08)))
    return sprite
end

-- Plays an action once on a sprite of its own, over the field.
function Combat.show(scene, action, position)
    local sprite = engine.Sprite:create()
    sprite:setPosition(position)
    scene:addEffectNode(sprite)
    sprite:runAction(act.sequence(action, act.removeSelf()))
    return sprite
end

-- A number from a boss's or a gem's skill row; 0 when there is none.
function Combat.setting(skill, column)
    local row = skill:getSkillDetail()
    return row and row:valueForKey(column):intValue() or 0
end

-- A sprite that repeats the frame animation of that name from its first frame on.
function Combat.animatedSprite(frames)
    local sprite = engine.Sprite:createWithFrameName(frames .. "0.png")
    sprite:runAction(act.repeatForever(act.animate(vl.Utils:createAnimation(frames))))
    return sprite
end

local HOLD_TILES = 2 -- The kind of block under which a tile can neither move nor match.

-- Holds `count` tiles of the player's board for `seconds`, each under a picture that `picture()` makes.
function Combat.holdTiles(board, count, seconds, picture)
    local blocks = engine.Array:create()
    for _ = 1, count do
        local block = picture()
        block:setPosition(engine.point(21, 21)) -- Within its cell.
        blocks:addObject(block)
    end
    blocks:retain() -- The board takes this reference over.
    board:block(count, seconds, HOLD_TILES, blocks)
end

return Combat
