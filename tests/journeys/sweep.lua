-- Sweeps, the energy purchase, an elite stage's daily runs and their reset, a star chest and a special chapter's time.

local campaign = require("campaign")

local STAGE_ENERGY = 6
local SWEEP_TICKET = 10

local function tickets(account)
    for _, pile in ipairs(account.consumables) do
        if pile[1] == SWEEP_TICKET then return pile[2] end
    end
    return 0
end

local function sweep(runs)
    tap("sweep")
    wait_for("Each run takes a Sweep Ticket")
    wait(0.5)
    assert_equal(tonumber(text_of("sweepTimes")), runs)
    tap("Confirm")
    wait_for("Spoils")
    wait(1)
end

start{account = "veteran", edit = {energy = 3 * STAGE_ENERGY}}
local before = server_account()
campaign.open("chapter1")
campaign.select("1-Mossy Path")

-- Three runs, as many as the energy allows, each paid with a ticket.
sweep(3)
shot("swept")
assert_equal(last_arguments("instantbattle"), "1;1;1;3")
local swept = server_account()
assert_equal(swept.energy, 0)
assert_equal(tickets(swept), tickets(before) - 3)
assert(swept.gold > before.gold, "the sweeps paid")
assert(sees(tostring(swept.gold), {within = "StatusBar"}))
tap("confirmMenu")
wait_gone("Spoils")

-- Out of energy: the refill is offered, and bought.
tap("sweep")
wait_for("Not enough energy. Refill it for 50 diamonds?")
shot("refill")
tap("Confirm")
wait_for("Energy refilled to 118!")
local refilled = server_account()
assert_equal(refilled.energy, 118)
assert_equal(refilled.diamonds, swept.diamonds - 50)

-- Sweeps may bring the secret merchant by; he can wait.
if poll(function() return sees("The Secret Merchant") end, 2) then
    tap("closeBtn")
    wait_gone("The Secret Merchant")
end

-- An elite stage's two runs of the day, and a reset for diamonds.
tap("Elite")
wait(1)
campaign.select("1-Mossy Path")
assert(sees("2 left"))
sweep(2)
tap("confirmMenu")
wait_gone("Spoils")
wait_for("0 left")
shot("elite-done")
tap("reset")
wait_for("Confirm")
shot("reset")
tap("Confirm")
wait_for("2 left")
local reset = server_account()
assert(reset.diamonds < refilled.diamonds, "the reset cost diamonds")
assert_equal(campaign.record(2, 1, 1).resetsToday, 1)

-- The second star chest of the chapter.
tap("Normal")
wait(1)
local chests = server_account()
tap(245, 83)
wait_for("Reward claimed!")
shot("chest")
local claimed = server_account()
assert_equal(claimed.states.starChests.claimed["1_1"], 3)
assert_equal(tickets(claimed), tickets(chests) + 2)

-- A special chapter tells how long it stays open.
campaign.leave()
-- At the map's left end, the name of the place by the right edge is whole.
wait_for("worldmap.jpg")
for _ = 1, 2 do drag(30, 300, 290, 300) end
wait(0.5)
local name = find("Training Grounds")
assert(name and name.x + name.width / 2 <= 320, "the name runs off the map's right edge")
shot("map")
campaign.visit("special1")
wait_for("Closes in")
local function countdown()
    for _, text in ipairs(texts()) do
        if text:match("^%d%d:%d%d:%d%d$") then return text end
    end
end
local closes = assert(countdown(), "the time it stays open")
wait(2)
assert(countdown() < closes, "the time counts down")
shot("special")
