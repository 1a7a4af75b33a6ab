-- Random play: taps, double taps, swipes and drags at full speed, with trips to the background, on both accounts and
-- across seeds. Nothing may crash, every screen must leave a way back home, and afterwards the account on screen is the
-- server's. HERO_RANDOM_SECONDS (game seconds a round) and HERO_RANDOM_SEEDS set the length.

local SECONDS = tonumber(os.getenv("HERO_RANDOM_SECONDS") or "120")
local SEEDS = tonumber(os.getenv("HERO_RANDOM_SEEDS") or "3")
local way_home = require("way_home")

local function place() return math.random(2, 318), math.random(2, 478) end

local function act()
    local kind = math.random(100)
    local x, y = place()
    if kind <= 55 then
        tap(x, y)
    elseif kind <= 65 then
        tap(x, y)
        step(3)
        tap(x, y)
    elseif kind <= 85 then
        swipe(x, y, x + math.random(-140, 140), y + math.random(-140, 140), 0.08)
    elseif kind <= 96 then
        drag(x, y, x + math.random(-200, 200), y + math.random(-200, 200), 0.4)
    else
        background()
        step(30)
        foreground()
    end
    step(math.random(1, 12))
end

local function number(name) return tonumber((text_of(name) or ""):match("%d+")) end

local played = 0
for seed = 1, SEEDS do
    local account = seed % 2 == 1 and "veteran" or "fresh"
    if seed == 1 then start{account = account, seed = seed} else relaunch{account = account, seed = seed} sign_in() end
    math.randomseed(seed)
    local began = now()
    local actions = 0
    while now() < began + SECONDS do
        act()
        actions = actions + 1
    end
    played = played + now() - began
    if account == "veteran" then
        assert(way_home.go(), "a way back home after " .. actions .. " random actions with seed " .. seed)
        settle()
        wait(2)
        local stored = server_account()
        assert_equal(number("gold"), stored.gold, "the gold on screen")
        assert_equal(number("crystal"), stored.diamonds, "the diamonds on screen")
    end
    print(string.format("random_play seed %d: %d actions on %s", seed, actions, account))
end
print(string.format("random_play_seconds %d s", played))
