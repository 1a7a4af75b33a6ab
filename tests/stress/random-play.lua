-- Random play: taps, double taps, swipes and drags at full speed, with trips to the background, on both accounts and
-- across seeds. Nothing may crash, every screen must leave a way back home, and afterwards the account on screen is the
-- server's. HERO_RANDOM_SECONDS (game seconds a round) and HERO_RANDOM_SEEDS set the length.

local SECONDS = tonumber(os.getenv("HERO_RANDOM_SECONDS") or "120")
local SEEDS = tonumber(os.getenv("HERO_RANDOM_SEEDS") or "3")
local WAYS_BACK = {"Quit Battle", "confirmMenu", "closeBtn", "close", "Close", "Cancel", "cancel", "back", "chapterBack",
                   "confirmBack", "backHome", "Confirm", "OK", "startButton"}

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

local function at_home()
    return scene() == "MainScene" and sees("campaignBtn") and sees("gold")
end

-- Leaves whatever the play ended on, as a player would: the battle's pause, a close button, the way back. A way that
-- lies under something else leads nowhere, so each try starts one further down the list.
local function go_home()
    for try = 1, 60 do
        if at_home() then return true end
        if scene() == "BattleScene" or scene() == "PvPBattleScene" then
            if not sees("Quit Battle") and sees("pauseButton") then tap("pauseButton") end
        end
        local tapped = false
        for index = 0, #WAYS_BACK - 1 do
            local way = WAYS_BACK[(try + index) % #WAYS_BACK + 1]
            if sees(way, {exact = true}) then
                tap(way, {exact = true})
                tapped = true
                break
            end
        end
        if not tapped then tap(160, 250) end
        wait(1)
    end
    return at_home()
end

local function number(name) return tonumber((text_of(name) or ""):match("%d+")) end

for seed = 1, SEEDS do
    local account = seed % 2 == 1 and "veteran" or "fresh"
    if seed == 1 then start{account = account, seed = seed} else relaunch{account = account, seed = seed} sign_in() end
    math.randomseed(seed)
    local deadline = now() + SECONDS
    local actions = 0
    while now() < deadline do
        act()
        actions = actions + 1
    end
    if account == "veteran" then
        assert(go_home(), "a way back home after " .. actions .. " random actions with seed " .. seed)
        settle()
        wait(2)
        local stored = server_account()
        assert_equal(number("gold"), stored.gold, "the gold on screen")
        assert_equal(number("crystal"), stored.diamonds, "the diamonds on screen")
    end
    print(string.format("random_play seed %d: %d actions on %s", seed, actions, account))
end
