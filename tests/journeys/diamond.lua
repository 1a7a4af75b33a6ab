-- The diamond stages: a refresh, a fight, the cool-down, the finished day and the next one.

local function enter_hunt()
    tap("ud_map_diamond1_0.png")
    wait_for("Hunts left today")
    wait(1)
end

local function leave()
    tap("chapterBack")
    wait_gone("ChapterLayer")
    wait(1)
end

local function fight()
    tap("ui_circle_button_arrest")
    tap("startBattle")
    play_battle{skills = true}
end

start{account = "veteran"}
local diamonds = server_account().diamonds

-- A visit to the trial tower must not disable the fight button here.
tap("campaignBtn")
wait(1)
tap("ud_map_trial1_0.png")
wait_for("trialFloor")
leave()
drag(20, 300, 300, 300)
drag(20, 300, 300, 300)

-- A record that cannot be read leaves a way back.
reply("loaddiamondstagerecord", "loaddiamondstagerecord;0;1")
tap("ud_map_diamond1_0.png")
wait(2)
assert(not sees("Hunts left today"))
leave()

enter_hunt()
assert(sees("Hunts left today: 3/3") and sees("Grum the Robber"))
shot("wanted")
tap("refresh")
wait_gone("Grum the Robber")
assert_equal(server_account().diamonds, diamonds, "diamonds after the free refresh")
local bounty = text_of("bounty")
shot("refreshed")

fight()
wait_for("Next hunt in")
wait_for("00:09:5")
assert(sees("Hunts left today: 2/3") and not sees("bounty", {exact = true}))
assert_equal(text_of("accumulatedBounty"), bounty)
shot("cool-down")

-- The first cool-down is bought off, and the second one waited out.
tap("refresh")
wait_gone("Next hunt in")
assert_equal(server_account().diamonds, diamonds - 20)
fight()
wait_for("Next hunt in")
leave()
advance_time(590)
enter_hunt()
wait_gone("Next hunt in", 15)

local earned = tonumber(text_of("accumulatedBounty")) + tonumber(text_of("bounty"))
fight()
wait_for("DiamondPopup")
shot("pay-day")
tap("confirm")
wait_for("No more hunts today")
assert_equal(server_account().diamonds, diamonds - 20 + earned)
assert(sees(tostring(diamonds - 20 + earned), {within = "StatusBar"}))
wait(1)
shot("finished")

leave()
advance_time(24 * 3600)
enter_hunt()
assert(sees("Hunts left today: 3/3") and sees("Grum the Robber") and sees("accumulatedBounty"))

-- A day that ends during a cool-down stays ended when the count-down would have run out.
leave()
reply("loaddiamondstagerecord", "loaddiamondstagerecord;0;1;3;1;0;2")
tap("ud_map_diamond1_0.png")
wait_for("No more hunts today")
wait(4)
assert(sees("No more hunts today") and not sees("Next hunt in") and not sees("Grum the Robber"))
local asked = sent_count("loadassistant") + sent_count("battlestart")
tap("ui_circle_button_arrest")
wait(1)
assert_equal(sent_count("loadassistant") + sent_count("battlestart"), asked, "no hunt is left to start")
