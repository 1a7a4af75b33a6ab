-- A new player's first play, from the intro through all sixteen phases to free play, by tapping only where the hand and
-- the windows point and swiping in battles. Logging in again shows the plain home page.

local board = require("board")
local guide = require("guide")

local function inside(place, x, y, w, h)
    return place.x > x and place.x < x + w and place.y > y and place.y < y + h
end

-- A swap that starts inside a window of the mask.
local function swap_within(x, y, w, h)
    for _, swap in ipairs(board.wait_settled().swaps) do
        if swap.tiles > 0 and inside(swap.from, x, y, w, h) then return board.make(swap) end
    end
    error("no swap inside the window")
end

local function stored() return server_account().guideRecord end

start{account = "fresh"}
wait_for("GuideTextLayer")
wait(1.5)
shot("intro")
guide.rows(5)

-- Phase 2: the first battle, on a narrow board.
wait_for("BattleScene")
wait(1.5)
shot("first-battle")
-- Leon speaks from the upper box at full size (180 x 240), his middle 60 below the other speakers' place at (260, 300);
-- the window's edge cuts his picture's right side.
local leon = find("hero1_l1_portrait.png")
assert_equal(("%.0f, %.0f, %.0f"):format(leon.x - leon.width / 2, leon.y, leon.height), "170, 240, 240",
             "Leon's left edge, middle and height")
guide.rows(1)
shot("swipe-hint")
-- The narrow board has two columns: its lines of three stand upright, and the lesson calls them columns.
assert(sees("alike in a column"), "the first lesson names the upright line")
swap_within(95, 150, 124, 44)
wait_until(function() return not guide.box() end, 5, "the hint to go")
wait_until(guide.box, 10, "the free play")
wait(1)
shot("free-play")
guide.follow(function() return probe.guide().step >= 5 end, "the boss")
wait(1)
shot("boss")
guide.follow(function() return probe.guide().step >= 6 end, "the boss's first words")
wait(1)
shot("boss-speaks")
-- The boss speaks large beside the window's right edge: nothing of it is drawn on that edge.
for y = 40, 200, 10 do
    assert(probe.brightness{x = 319.5, y = y} == probe.brightness{x = 319.5, y = y, without = "Skeleton"},
        "the boss's portrait keeps inside the window at y " .. y)
end
-- The bar at the foot is the hero's health, as the second stage calls it too.
guide.follow(function() return probe.guide().step >= 8 end, "the hero's bar")
wait_for("bar at the bottom left")
assert(find("bar at the bottom left").text:find("your health"), "the first battle names the health bar")
shot("health-bar")
guide.follow(function() return probe.guide().step >= 10 end, "the reinforcements")
shot("reinforcements")
guide.follow(function() return guide.phase() == 3 end, "the naming")
assert_equal(stored(), 2, "the record after the first battle")

-- Phase 3: the name.
guide.rows(2)
wait_for("nickInput")
wait(0.5)
shot("naming")
tap("diceMenu")
wait(0.3)
assert(text_of("nickInput") ~= "", "the dice give a name")
-- A name of 16 bytes is refused, and so is one that another player has; the form stays for another try.
tap("nickInput")
enter("Wandering Knight")
tap("setNickBtn")
wait_for("That name is too long")
tap("OK")
-- The limit is in bytes, and the message says what that means for accents: 15 letters with two of them are 17.
tap("nickInput")
enter("élodie émeraude")
tap("setNickBtn")
wait_for("That name is too long")
assert(sees("an accented letter takes the room of two"), "the message tells how letters count")
shot("name-too-long")
tap("OK")
assert_equal(sent_count("changenick"), 0)
tap("nickInput")
enter("Aldric")
tap("setNickBtn")
wait_for("Somebody already has that name")
shot("name-taken")
tap("OK")
assert(sees("setNickBtn"), "the naming form stays")
tap("nickInput")
enter("Ayla")
tap("setNickBtn")
wait_until(function() return server_account().nickname == "Ayla" end, 5, "the new name")
assert_equal(stored(), 3, "the record once the name is chosen")
guide.rows(1)
shot("campaign-button")

-- A tap outside the window does nothing: the shop stays shut.
tap(186, 29)
wait(1)
assert(not sees("ShopContent") and not sees("DungeonContent") and guide.phase() == 3, "the shop button was taken")
guide.tap_hand()
wait_for("DungeonContent")
guide.rows(2)

-- Phases 4 to 16: the first stage, a hero's sacrifice, the hero's skill, the first boss, the summons, the teams, the
-- star chest, the missions, a soldier's growth, and the last stage.
-- Where some of the hands must point: the shop, its summons, the way out of a summon and the missions.
local windows = {
    [5] = {{step = 3, x = 0, y = 210, w = 170, h = 214, name = "hero"},
           {step = 4, x = 88, y = 3, w = 60, h = 29, name = "hero-level-up"},
           {step = 5, x = 2, y = 52, w = 54, h = 54, name = "hero-to-sacrifice"}},
    [9] = {{step = 3, x = 35, y = 25, w = 61, h = 59, name = "soldier-out"},
           {step = 4, x = 259, y = 25, w = 61, h = 59, name = "soldier-in"},
           {step = 5, x = 221, y = 216, w = 82, h = 32, name = "team-save"},
           {step = 7, x = 0, y = 0, w = 60, h = 60, name = "team-power"}},
    [15] = {{step = 2, x = 129, y = 5, w = 60, h = 29, name = "soldier-level-up"},
            {step = 3, x = 2, y = 52, w = 54, h = 54, name = "soldier-to-sacrifice"}},
    [8] = {{step = 2, x = 161, y = 4, w = 50, h = 50, name = "shop-button"},
           {step = 3, x = 13, y = 38, w = 148, h = 100, name = "spark-summon"},
           {step = 4, x = 51, y = 177, w = 111, h = 143, name = "summon-button"},
           {step = 5, x = 220, y = 68, w = 77, h = 29, name = "summoned"}},
    [11] = {{step = 3, x = 162, y = 38, w = 148, h = 100, name = "diamond-summon"},
            {step = 5, x = 220, y = 68, w = 77, h = 29, name = "summoned-hero"}},
    [14] = {{step = 5, x = 265, y = 320, w = 50, h = 50, name = "missions-button"}},
}
for phase = 4, 16 do
    guide.reach(phase)
    wait(1)
    shot("phase-" .. phase)
    assert_equal(probe.guide().phase, phase)
    if phase == 4 then
        -- What the first stage adds to the first battle's columns is the line across.
        guide.follow(function() return sees("Swipe down as well") end, "the second lesson")
        assert(sees("three side by side"), "the second lesson names the line across")
    end
    if phase == 6 then
        -- The skill's row stays while the hand moves on from its icon to the board, so it names both taps.
        guide.follow(function() return sees("My skill is ready") end, "the skill's row")
        assert(sees("then the soldier"), "the skill's row names the board's tap")
        guide.follow(function() return guide.hand() ~= nil and guide.pointed().y < 240 end, "the skill's target")
        assert(sees("My skill is ready"), "the skill's row stays over the target")
        shot("skill-target")
    end
    if phase == 8 then
        -- Seconds after the mask came down on the stage list, its dim still lies where no window is.
        wait(3)
        assert(guide.dims(20, 412), "the stage list's back button under the dim")
    end
    if phase == 9 then
        -- Only the team button shows through: the hero beside it takes no tap.
        guide.follow(function() return probe.guide().step == 2 and guide.hand() ~= nil end, "the team button")
        tap(85, 320)
        wait(1)
        assert(not sees("AltarContent") and probe.guide().step == 2, "the hero was opened through the mask")
    end
    for _, window in ipairs(windows[phase] or {}) do
        guide.follow(function() return probe.guide().step == window.step and guide.hand() ~= nil end, window.name)
        assert(inside(guide.pointed(), window.x, window.y, window.w, window.h), "the hand at " .. window.name)
        shot(window.name)
    end
    if phase == 13 then
        -- The first chest shows its gold and the dialogue says what it holds; the claim gives just that, and says so.
        guide.follow(function() return sees("The first one holds gold.") end, "what the chest holds")
        shot("chest-told")
        guide.follow(function() return probe.guide().step == 4 and guide.hand() ~= nil end, "the chest")
        local pointed = guide.pointed()
        local amount = find("1000", {near = pointed})
        assert(math.abs(amount.x - pointed.x) < 40 and math.abs(amount.y - pointed.y) < 40, "the hand on the chest's gold")
        local gold = server_account().gold
        guide.tap_hand()
        wait_for("Reward claimed!")
        assert_equal(server_account().gold, gold + 1000, "the chest's gold")
        shot("chest-claimed")
    end
    if phase == 15 then
        -- The soldier screen's tip after the sacrifice offers Cancel too, and Cancel leads on to the star page.
        guide.follow(function() return probe.guide().step == 4 and sees("cancel", {exact = true}) end,
                     "the tip after the sacrifice")
        shot("sacrifice-tip")
        tap("cancel", {exact = true})
        wait_until(function() return probe.guide().step == 6 end, 10, "the star page after the tip's Cancel")
        shot("star-page-after-cancel")
    end
    if phase == 14 then
        -- The free summons have left the purse on screen as the server keeps it.
        assert_equal(tonumber(text_of("crystal")), server_account().diamonds, "the diamonds on screen")
        assert_equal(tonumber(text_of("gold")), server_account().gold, "the gold on screen")
        -- The missions are the guide's last window; closing them ends the phase.
        guide.tap_hand()
        wait_for("Reach level 5.")
        shot("missions")
    end
end
assert_equal(server_account().nickname, "Ayla")
guide.reach(17)
wait(2)
shot("finished")
assert(not probe.guide().guiding, "the tutorial is over")

-- Records travel on connections of their own, so they may arrive in any order.
local sent = {}
for _, exchange in ipairs(traffic("guiderecord")) do
    local record = exchange.request:match("(%d+)$")
    sent[record] = (sent[record] or 0) + 1
end
for phase = 2, 15 do assert(sent[tostring(phase)], "the checkpoint of phase " .. phase) end
assert(sent["16"] == 2 and sent["851"] == 1, "the last phase is stored twice, and then the first chapter's stories")
-- The summons were the network client's own: the account holds what it had from the start.
assert_equal(sent_count("summon"), 0)
assert(stored() >= 851 and stored() < 0x1000000, "the record of the finished tutorial")

-- The next login shows the plain home page.
restart()
wait_for("campaignBtn")
wait(1)
assert(not probe.guide().guiding and not guide.box() and not guide.hand(), "the home page is plain")
shot("plain-home")
