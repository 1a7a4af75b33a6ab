-- Castle battles lost, started from the hub: a raid on a base full of towers, asked for from a look at it, lost when
-- the hero falls, and a ladder battle lost to the clock against a castle that stands alone. Each loss is reported
-- once, shows why and what would help, and leads back.

local function building(id, mid, level, place, gem)
    return {id = id, mid = mid, level = level, place = place, gem = gem or 0}
end

local function fight(list, rival, button)
    tap(list)
    wait_for(rival)
    wait(1)
    tap(button, {near = rival})
    wait_until(function() return probe.pvp_battle() end, 10, "the castle battle")
end

local function back_at_the_hub()
    wait_until(function() return scene() == "MainScene" end, 5, "the home scene")
    wait_for("lootMenu")
    wait(1)
end

-- Waits, without a move, until the result shows.
local function endure(seconds)
    wait_until(function() return sees("Tap to continue") end, seconds, "the result")
end

-- A fortress: a castle of the highest level and a tower on every place.
local fortress = {building(1, 1, 5, -1)}
for place = 0, 20 do
    fortress[#fortress + 1] = building(place + 2, 2 + place % 5, 5, place, place % 5 == 4 and 1 + place % 3 or 0)
end
prepare{account = "veteran"}
edit_account({states = {base = {buildings = fortress, lastId = 30}}}, "Orrin")
edit_account({states = {base = {buildings = {building(1, 1, 5, -1)}, lastId = 1}}}, "Tansy")
start{account = "veteran"}
tap("conquerBtn")
wait_for("lootMenu")

-- The fortress, seen from the loot list and raided from there; the hero falls.
local before = server_account()
tap("lootMenu")
wait_for("Orrin")
tap("View", {near = "Orrin"})
wait_for("A successful raid takes:")
shot("opponent")
tap("ui_rob")
wait_until(function() return probe.pvp_battle() end, 10, "the castle battle")
wait(3)
shot("fortress")
-- The server does not answer the first report, and the player tries again.
reply("pvpbattleend", nil)
wait_until(function() return sees("The server is not answering. Try again?") end, 200, "the retry")
shot("no-answer")
tap("Retry")
endure(10)
assert_equal(sent_count("pvpbattleend"), 2, "the retry reports again")
assert_equal(last_arguments("pvpbattleend"), "0;1")
assert(probe.pvp_battle().hp < 1, "the hero fell")
assert(sees("Your hero has fallen!"))
shot("fallen")
tap(160, 240)
wait_for("Arena bonus")
assert(sees("A stronger team will break that base."))
shot("raid-lost")
local after = server_account()
assert(after.gold > before.gold, "a lost raid still brings the arena's bonus")
assert_equal(after.states.pvpbattle.won, false)
tap("equipmentMenu")
wait_for("Gear is not ready for this yet.")
assert(sees("Arena bonus"), "the gear advice leaves the result open")
tap("closeBtn")
back_at_the_hub()

-- The clock runs out.
tap("back")
wait(1)
fight("ladderMenu", "Tansy", "Fight")
wait(2)
endure(200)
assert_equal(sent_count("pvpbattleend"), 3, "each battle reports once")
assert_equal(last_arguments("pvpbattleend"), "0;0")
assert(sees("Time is up!"))
assert(sees("00:00"))
assert(sees("Tansy"), "the lone castle")
shot("out-of-time")
tap(160, 240)
wait_for("Your rank stays as it was.")
shot("ladder-lost")
-- Measured against the view's own size, which the popup's entrance may still be scaling.
assert(math.abs(find("bgPopup").height / find("bg").height - 425 * 0.931 / 396) < 0.005, "a loss's frame is stretched to its own height")
assert(sees("ui_circle_button_upgrade_hero0.png") and sees("ui_circle_button_summon0.png"), "the advice buttons")
tap("closeBtn")
back_at_the_hub()

-- A report that the server refuses leaves the battle on the screen, to be quit from its pause.
local function win(rival, answer)
    advance_time(301)
    tap("back")
    wait(1)
    fight("ladderMenu", rival, "Fight")
    reply("pvpbattleend", answer)
    play_battle{stop = function(state) return state.stopped end}
end
local ladder_before = server_account().deedsToday.fightLadder
win("Bramble", "pvpbattleend;5")
-- A code that names nothing may have been counted: the answer is told as lost and the battle is left by itself.
wait_for("The server's answer was lost. Your account has been reloaded.")
shot("refused")
back_at_the_hub()

-- With no ladder battles left, the server's word is shown and the battle left.
win("Bramble", "pvpbattleend;90")
wait_for("You have no ladder battles left today.")
back_at_the_hub()
shot("none-left")
tap("OK")
wait_gone("You have no ladder battles left today.")
assert_equal(server_account().deedsToday.fightLadder, ladder_before, "the answered reports changed nothing")
