-- A long run in one process: rounds of a campaign battle and a castle battle, each left from its pause, with a sign-in
-- through the login menu every fifth round. On the home page after each sign-in, the listeners and timers must be as
-- many as after the first, the live objects no more (but for the few that its moving parts make and drop), and the
-- heap that live allocations hold, once the scripts' garbage is collected, may have grown by little. The resident size
-- is shown beside it but bounds nothing: it moves with how the allocator keeps freed pages and with the machine's
-- other work. The first rounds fill the caches, so the count starts after the first sign-in.
-- HERO_SOAK_ROUNDS and HERO_SOAK_LOGIN_EVERY set the length.

local board = require("board")
local campaign = require("campaign")
local way_home = require("way_home")

local ROUNDS = tonumber(os.getenv("HERO_SOAK_ROUNDS") or "100")
local LOGIN_EVERY = tonumber(os.getenv("HERO_SOAK_LOGIN_EVERY") or "5")
local COOLDOWN = 301
local MOST_GROWTH_MB = 5
-- What stays held for good grows with the rounds even where the whole stays small: a record kept of every battle, or
-- of every file read, is more than this.
local MOST_GROWTH_KB_A_ROUND = 8
local OBJECTS_SLACK = 0.01

local function go_home()
    assert(way_home.go(), "the way back to the home page")
end

local function quit_battle(pause)
    wait(3)
    tap(pause)
    wait_for("Quit Battle")
    tap("Quit Battle")
    wait_until(function() return scene() == "MainScene" end, 10, "the way out of the battle")
    settle()
end

local function campaign_battle()
    campaign.open("chapter1")
    campaign.select("1-Mossy Path")
    tap("fight")
    wait_for("Choose an Ally")
    tap("startBattle")
    board.wait_settled()
    quit_battle("pauseButton")
    go_home()
end

local function castle_battle()
    advance_time(COOLDOWN)
    tap("conquerBtn")
    wait_for("ladderMenu")
    tap("ladderMenu")
    wait_for("Fight")
    wait(1)
    tap("Fight")
    wait_until(function() return probe.pvp_battle() end, 10, "the castle battle")
    quit_battle("ub_pause.png")
    go_home()
end

local function sign_in_again()
    tap("optionsShowBtn")
    wait_for("ui_circle_button_system")
    wait(0.5)
    tap("ui_circle_button_system")
    tap("ui_login_scene")
    wait_for("startButton")
    wait(0.5)
    tap("startButton")
    wait_until(function() return scene() == "MainScene" end, 10, "the home scene")
    wait_for("conquerBtn")
end

-- What stays alive on the home page, once the transitions and the replies are over.
local function measure()
    settle()
    wait(2)
    local counts = probe.counts()
    local memory = probe.memory{collect = true}
    counts.heap_mb = memory.heap_mb
    counts.script_mb = memory.script_mb
    counts.resident_mb = memory.resident_mb
    return counts
end

start{account = "veteran"}
local first, last
local battles, logins = 0, 0
for round = 1, ROUNDS do
    campaign_battle()
    castle_battle()
    battles = battles + 2
    if round % LOGIN_EVERY == 0 then
        sign_in_again()
        logins = logins + 1
        local counts = measure()
        counts.round = round
        io.stderr:write(("soak round %d: %d objects, %d listeners, %d timers, heap %.2f MB (scripts %.2f), resident %.1f MB\n")
            :format(round, counts.objects, counts.listeners, counts.timers, counts.heap_mb, counts.script_mb,
                counts.resident_mb))
        first = first or counts
        last = counts
    end
end
assert(first, "a sign-in to measure after")

local growth = last.heap_mb - first.heap_mb
local rounds_measured = last.round - first.round
print(("soak_battles %d battles"):format(battles))
print(("soak_logins %d logins"):format(logins))
print(("soak_objects_left %d objects"):format(last.objects - first.objects))
print(("soak_listeners_left %d listeners"):format(last.listeners - first.listeners))
print(("soak_timers_left %d timers"):format(last.timers - first.timers))
print(("soak_growth_mb %.2f MB"):format(growth))
if rounds_measured > 0 then print(("soak_growth_kb_a_round %.1f kB"):format(growth * 1024 / rounds_measured)) end
print(("soak_resident_growth_mb %.1f MB"):format(last.resident_mb - first.resident_mb))
assert(last.objects <= first.objects * (1 + OBJECTS_SLACK), ("%d live objects, against %d after the first round"):format(
    last.objects, first.objects))
assert_equal(last.listeners, first.listeners, "the listeners after the last round")
assert_equal(last.timers, first.timers, "the timers after the last round")
assert(growth <= MOST_GROWTH_MB, ("the heap grew by %.2f MB"):format(growth))
assert(rounds_measured == 0 or growth * 1024 / rounds_measured <= MOST_GROWTH_KB_A_ROUND,
    ("the heap grew by %.1f kB a round"):format(growth * 1024 / rounds_measured))
