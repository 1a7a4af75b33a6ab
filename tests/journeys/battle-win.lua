-- A battle won: a bad swap bounces, matches cast, hit and refill, five in a row plays the ultimate, mana lights a skill
-- that is aimed and fired, and waves and a boss with its skills and balls fall; one report and the result; then a
-- second battle that starts clean.

local board = require("board")
local campaign = require("campaign")

local function types(state)
    local list = {}
    for index, tile in ipairs(state.tiles) do list[index] = tile.type end
    return list
end

local function same(a, b)
    for index = 1, math.max(#a, #b) do
        if a[index] ~= b[index] then return false end
    end
    return true
end

local function aimed_skill(state)
    if #state.enemies == 0 then return end
    for _, skill in ipairs(state.skills) do
        if skill.ready and skill.mana > 0 and skill.aims then return skill end
    end
end

local function fight()
    campaign.select("3-Dragon Roost")
    tap("fight")
    wait_for("Choose an Ally")
    tap("startBattle")
    local state = board.wait_settled()
    wait_for("1/2")
    return state
end

-- What a battle looks like before the first move.
local function assert_fresh(state)
    assert_equal(text_of("battleClock"), "03:00")
    assert_equal(#state.tiles, 28)
    assert_equal(#state.balls, 0)
    assert(not state.stopped and not state.paused and not state.aiming, "a running board")
    for _, skill in ipairs(state.skills) do
        assert(skill.mana == 0 or not skill.ready, "no mana yet")
    end
    assert(not sees("cutIn") and not sees("ResultLayer"), "nothing of the last battle")
end

start{account = "veteran"}
campaign.open("chapter3")
local state = fight()
assert_fresh(state)
local enemies = #state.enemies
shot("start")

-- A swap that matches nothing bounces back.
local layout = types(state)
board.bad_swap()
state = board.wait_settled()
assert(same(types(state), layout), "a bad swap bounces")

-- Five in a row: the ultimate's cut-in, and new tiles in place of the matched ones.
local swap = assert(board.best_swap(state), "a move")
assert(swap.ultimate, "five in a row on the board")
board.make(swap)
wait_for("cutIn")
wait(0.4)
shot("ultimate")
state = board.wait_settled()
assert_equal(#state.tiles, 28)
assert(not same(types(state), layout), "matched tiles are replaced")

-- Matches fill the mana bar until a skill lights up; it waits for its target, and then fires.
play_battle{stop = aimed_skill}
state = board.wait_settled()
local skill = assert(aimed_skill(state), "a skill lit by mana")
shot("skill-ready")
board.use_skill(skill)
shot("aimed")
wait_until(function()
    local now = probe.board()
    return now and not now.aiming and not aimed_skill(now)
end, 3, "the skill to fire and spend its mana")

-- The waves and the boss, whose balls are tapped away.
play_battle{stop = function(now) return #now.balls > 0 end, skills = true}
assert(#probe.board().balls > 0, "the boss has thrown its balls")
shot("ball")
play_battle{skills = true, finish = false}
-- The victory covers a board that takes no more moves, and leaves no move hinted on it.
wait_for("ResultLayer")
wait(1)
assert(not sees("moveHint"), "a move hinted under the victory")
shot("victory")
tap(160, 250)
wait_for("confirmMenu")
wait(1)
shot("result")
assert_equal(sent_count("battleend"), 1)
assert_equal(last_arguments("battleend"):sub(1, 1), "1")
campaign.close_result()
wait_for("3-Dragon Roost")

-- The next battle starts clean.
state = fight()
assert_fresh(state)
assert_equal(#state.enemies, enemies)
shot("again")
