-- Ladder battles against castles, started from the hub's ladder: one won by swiping and an aimed skill against towers
-- that shoot and cast, and the card drawn after it; then one left from its pause, and one after that which starts
-- clean.

local board = require("board")

local COOLDOWN = 301

local function fight(rival)
    tap("ladderMenu")
    wait_for(rival)
    wait(1)
    tap("Fight", {near = rival})
    wait_until(function() return probe.pvp_battle() end, 10, "the castle battle")
end

local function back_at_the_hub()
    wait_until(function() return scene() == "MainScene" end, 5, "the home scene")
    wait_for("ladderMenu")
    wait(1)
end

-- A skill lit by mana that waits for a tower to aim at.
local function aimed_skill(state)
    for _, skill in ipairs(state.skills) do
        if skill.ready and skill.aims == "enemy" then return skill end
    end
end

-- The hero leads with a stunning strike.
prepare{account = "veteran"}
local heroes = server_account("veteran").heroes
for _, hero in ipairs(heroes) do
    if hero.mid == 1 then hero.mid = 5 end
end
edit_account({heroes = heroes}, "veteran")
start{account = "veteran"}
local before = server_account()
tap("conquerBtn")
wait_for("ladderMenu")
fight("Juniper")
local state = probe.pvp_battle()
assert_equal(state.seconds, 180, "the clock")
assert_equal(state.mana, 0, "the mana")
assert(state.towers >= 5 and state.castle_hp > 0, "the base stands")
wait(2)
assert(sees("Juniper"), "the defender's name")
shot("ready")

-- The towers shoot the hero, and the gem tower casts.
wait(12)
state = probe.pvp_battle()
assert(state.hp < state.full_hp, "the towers hit the hero")
assert(state.seconds < 170, "the clock runs")
local sounds = table.concat(probe.sounds(), " ")
assert(sounds:find("tower[2-5]_attack_effect"), "a tower shot")
assert(sounds:find("gem2_skill_effect", 1, true), "the gem tower cast its skill")
shot("towers")

-- Matches fill the mana bar until the strike lights up; it waits for a tower, and then fires at it.
play_battle{stop = aimed_skill}
local skill = assert(aimed_skill(board.wait_settled()), "a skill lit by mana")
tap(skill)
wait_until(function() return probe.board().aiming end, 3, "the crosshairs")
shot("aiming")
-- A second tap on the waiting skill calls its aim off and aims again at once.
tap(skill)
step(2)
assert(probe.board().aiming, "a second tap on the waiting skill aims again")
local mana = probe.pvp_battle().mana
local tower
for _, enemy in ipairs(probe.board().enemies) do
    if not enemy.boss then tower = tower or enemy end
end
assert(tower, "a tower to aim at")
tap(tower)
wait_until(function() return not probe.board().aiming and probe.pvp_battle().mana < mana end, 3, "the strike")
shot("struck")
play_battle{moves = 6}
shot("fighting")
play_battle{skills = true}

-- The victory, its report, and the lottery.
wait_for("Tap to continue")
shot("victory")
assert_equal(sent_count("pvpbattleend"), 1)
assert_equal(last_arguments("pvpbattleend"), "1;0")
tap(160, 240)
wait_for("Pick a card for a reward!")
tap("closeBtn")
wait(0.5)
assert(sees("Pick a card for a reward!"), "no way out before a card is drawn")
-- Honor is spelt one way on every screen.
assert(sees("Honor", {exact = true}), "the honor won")
for _, text in ipairs(texts()) do assert(not text:find("Honour", 1, true), "a second spelling in " .. text) end
shot("cards")
assert(math.abs(find("bgPopup").height - 425 * 0.87) < 1, "a ladder win's frame is stretched to its own height")
reply("pvplottery", "pvplottery;5")
tap("lottery0")
-- No code names a refusal of a draw, which may have been made: the answer is told as lost, and the cards stay.
wait_for("The server's answer was lost. Your account has been reloaded.")
assert(sees("Pick a card for a reward!"), "an unknown answer leaves the cards")
tap("lottery1")
wait(1.5)
assert_equal(sent_count("pvplottery"), 2)
assert_equal(last_arguments("pvplottery"), "1")
shot("drawn")
local after = server_account()
assert(after.honor > before.honor, "the victory earned honor")
assert(after.states.arena.rank < before.states.arena.rank, "the victory climbed the ladder")
tap("closeBtn")
back_at_the_hub()

-- A battle left from its pause sends nothing.
advance_time(COOLDOWN)
fight("Rook")
wait(3)
tap("ub_pause.png")
wait_for("Quit Battle")
local clock = probe.pvp_battle().seconds
wait(3)
assert_equal(probe.pvp_battle().seconds, clock, "the pause holds the clock")
shot("paused")
tap("Quit Battle")
back_at_the_hub()
assert_equal(sent_count("pvpbattleend"), 1, "quitting sends nothing")

-- The next battle starts clean.
advance_time(COOLDOWN)
fight("Rook")
state = probe.pvp_battle()
assert_equal(state.seconds, 180, "a fresh clock")
assert_equal(state.mana, 0, "no mana")
assert_equal(state.hp, state.full_hp, "full hit points")
wait(2.5)
shot("again")
