-- A new player's first play: the intro, the first battle, the name, and the phases that follow, by tapping only where
-- the hand and the windows point and swiping in battles. The tutorial goes on into the shop, whose summon comes next.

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
guide.rows(1)
shot("swipe-hint")
swap_within(95, 150, 124, 44)
wait_until(function() return not guide.box() end, 5, "the hint to go")
wait_until(guide.box, 10, "the free play")
shot("free-play")
guide.follow(function() return probe.guide().step >= 5 end, "the boss")
shot("boss")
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
assert(scene() == "MainScene" and not sees("DungeonContent") and guide.phase() == 3, "the shop button was taken")
guide.tap_hand()
wait_for("DungeonContent")
guide.rows(2)

-- Phases 4 to 7: the first stage, a hero's sacrifice, the hero's skill and the first boss.
for phase = 4, 8 do
    guide.reach(phase)
    wait(1)
    shot("phase-" .. phase)
    assert_equal(probe.guide().phase, phase)
    assert_equal(stored(), phase - 1, "the record when phase " .. phase .. " begins")
end
assert_equal(server_account().nickname, "Ayla")

-- Phase 8 leads home, and points at the shop.
guide.follow(function() return scene() == "MainScene" and sees("shopBtn") and guide.hand() ~= nil end, "the shop")
local pointed = guide.pointed()
assert(inside(pointed, 161, 4, 50, 50), "the hand points at the shop")
shot("shop-button")

-- The summons of phases 8 and 11 are answered by the network client itself, and what they bring the account owns
-- from the start. The shop is not open yet, so the journey goes on from the checkpoint that each summon stores.
local function resume_after(record)
    edit_account{guideRecord = record}
    restart()
    wait_until(function() return probe.guide().phase == record + 1 end, 10, "phase " .. record + 1)
    wait(1.5)
end

resume_after(8)
for phase = 9, 10 do
    shot("phase-" .. phase)
    guide.reach(phase + 1)
    wait(1)
end
shot("phase-11")
assert_equal(stored(), 10, "the record when phase 11 begins")
guide.follow(function() return sees("shopBtn") and guide.hand() ~= nil end, "the shop again")

resume_after(11)
for phase = 12, 13 do
    shot("phase-" .. phase)
    guide.reach(phase + 1)
    wait(1)
end

-- Phase 14: the sixth stage opens the missions, and the hand points at them. The missions popup comes next.
shot("phase-14")
guide.follow(function() return probe.guide().step == 5 and guide.hand() ~= nil end, "the missions button")
assert(inside(guide.pointed(), 265, 320, 50, 50), "the hand points at the missions")
assert_equal(stored(), 14, "the record after the sixth stage")
shot("missions-button")

-- Phases 15 and 16: a soldier's growth, the last stage's story and the last stage.
resume_after(14)
shot("phase-15")
guide.reach(16)
wait(1)
shot("phase-16")
guide.reach(17)
wait(2)
shot("free-play")
local state = probe.guide()
assert(not state.guiding, "the tutorial is over")
-- The finished tutorial counts the stories of chapter 1 as told; that of the stage just won goes past them.
-- Records travel on connections of their own, so they may arrive in any order.
local sent = {}
for _, exchange in ipairs(traffic("guiderecord")) do
    local record = exchange.request:match("(%d+)$")
    sent[record] = (sent[record] or 0) + 1
end
assert(sent["16"] == 2 and sent["851"] == 1, "the last phase is stored twice, and then the first chapter's stories")
assert(stored() >= 851 and stored() < 0x1000000, "the record of the finished tutorial")

-- The next login shows the plain home page.
restart()
wait_for("campaignBtn")
wait(1)
assert(not probe.guide().guiding and not guide.box() and not guide.hand(), "the home page is plain")
shot("plain-home")
