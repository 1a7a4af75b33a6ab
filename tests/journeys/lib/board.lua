-- Plays a running battle, in the campaign or against a castle, with real swipes and taps.
--
-- `probe.board()` is nil outside a battle. Otherwise it has `tiles` (28, from the front left), `swaps`, `enemies`,
-- `skills` and `balls`, all of them places to tap; the flags `settled`, `stopped`, `paused` and `aiming`; and `popup`,
-- the class of a popup over the battle.

local board = {}

local GLANCE_FRAMES = 6
local SWIPE_SECONDS = 0.05

local function first(list, accepts)
    for _, item in ipairs(list) do
        if accepts(item) then return item end
    end
end

-- Waits until no tile moves or fires, and gives the battle's state.
function board.wait_settled(seconds)
    return wait_until(function()
        local state = probe.board()
        return state and state.settled and state
    end, seconds or 15, "the board to settle")
end

-- The swap that matches most, an ultimate before any other; nil when none matches.
function board.best_swap(state)
    local best, best_score = nil, 0
    for _, swap in ipairs((state or probe.board()).swaps) do
        local score = swap.tiles + (swap.ultimate and 100 or 0)
        if score > best_score then best, best_score = swap, score end
    end
    return best
end

function board.make(swap)
    swipe(swap.from, swap.to, SWIPE_SECONDS)
    return swap
end

-- These two wait for the board, make one swap and give it: `{from, to, tiles, ultimate}`.
function board.match()
    return board.make(assert(board.best_swap(board.wait_settled()), "no move on the board"))
end

function board.bad_swap()
    return board.make(first(board.wait_settled().swaps, function(swap) return swap.tiles == 0 end))
end

-- The ready skill that costs this much mana (0 is the assistant's), or any ready one.
function board.ready_skill(mana, state)
    return first((state or probe.board()).skills, function(skill)
        return skill.ready and (not mana or skill.mana == mana)
    end)
end

-- Taps a skill and then, if it asks for one, a target: the boss before other enemies.
function board.use_skill(skill)
    tap(skill)
    local state
    poll(function()
        state = probe.board()
        return not state or not state.aiming or skill.aims == "tile" or #state.enemies > 0 or state.stopped
    end, 5)
    if not state or not state.aiming then return end
    local target = skill.aims == "tile" and first(state.tiles, function(tile) return tile.open end)
        or first(state.enemies, function(enemy) return enemy.boss end) or state.enemies[1]
    tap(target or skill)
end

-- Plays until a popup covers the battle or the battle is gone, and gives the number of swaps made. Options:
--   stop      a function of the state that ends the play as soon as it gives something true
--   moves     ends it after that many swaps
--   skills    true uses every skill when it is ready; a number, only the skill that costs that much mana
--   balls     false leaves a boss's balls alone
--   pause     seconds of thought before each swap (0)
--   finish    false ends it when the enemy is beaten, instead of tapping the victory banner
--   timeout   game seconds before the journey fails (240)
function board.play(options)
    options = options or {}
    wait_until(function() return probe.board() end, 15, "a battle")
    local moves, deadline = 0, now() + (options.timeout or 240)

    while true do
        local state = probe.board()
        if not state or state.popup or moves == options.moves then return moves end
        if (options.stop and options.stop(state)) or (state.stopped and options.finish == false) then return moves end
        assert(now() < deadline, "the battle is still not over after " .. moves .. " swaps")

        local fighting = not state.paused and #state.enemies > 0
        local skill = fighting and options.skills and board.ready_skill(tonumber(options.skills), state)
        local swap = fighting and state.settled and board.best_swap(state)
        if state.stopped then
            tap(160, 250) -- The victory banner waits for a tap.
            wait(0.4)
        elseif state.paused then
            wait(0.1)
        elseif state.balls[1] and options.balls ~= false then
            tap(state.balls[1])
        elseif skill then
            board.use_skill(skill)
        elseif swap then
            board.make(swap)
            moves = moves + 1
            wait(options.pause or 0)
        end
        step(GLANCE_FRAMES)
    end
end

return board
