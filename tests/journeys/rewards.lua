-- Daily tasks with a chest and a jump, the check-in calendar, a mission, the two activities and the honor exchange.

-- The server keeps stacks as pairs of id and amount.
local stack = require("holdings").count

local function badge_on(button)
    return #find_all("ui_main_new_sign.png", {within = button}) > 0
end

start{account = "veteran", edit = {deedsToday = {clearStage = 3, trainHero = 1, upgradeGear = 1}}}
wait(1)
assert(badge_on("taskButton") and badge_on("missionButton"))
shot("home")

-- A score of 40 opens the copper chest only.
local gold = server_account().gold
tap("taskButton")
wait_for("Score 40/100")
wait(1)
shot("daily-tasks")
tap("chest2")
wait_for("Opens at a daily score of 60")
tap("claim")
wait(1)
assert_equal(sent_count("getdailytaskreward"), 0, "claims of a closed chest")
tap("close")
wait_gone("BonusPopup")
tap("chest1")
wait_for("Opens at a daily score of 30")
wait(1)
shot("chest")
tap("claim")
wait_for("Reward claimed!")
wait_gone("BonusPopup")
assert_equal(server_account().gold, gold + 2000, "gold after the chest")
assert_equal(server_account().states.dailyChests.claimed, 1, "claimed chests")

-- A task's button leads to where it is done, and closes the list.
tap("gotoBtn", {near = "Elite Challenge"})
wait_for("DungeonContent")
wait_gone("DailyTaskPopup")
assert(not badge_on("taskButton"))
tap("backHome")
wait_for("HomeContent")

-- Opened again, the claimed chest shows itself open, as it did once claimed.
tap("taskButton")
wait_for("Score 40/100")
wait(1)
assert(sees("ui_daily_task_copper_box1.png"), "a claimed chest shows open")
shot("claimed-chest")
tap("close")
wait_gone("DailyTaskPopup")

-- The check-in calendar: the first day is the one to tap.
tap("attendanceButton")
wait_for("Days checked in this month: 0")
wait(1)
shot("calendar")
tap("info")
wait_for("Tap the next day once a day")
tap("confirm")
wait_gone("TextPopup")
tap("day2")
wait(1)
assert(not sees("AttendanceInfoPopup"))
tap("day1")
wait_for("AttendanceInfoPopup")
wait(1)
shot("check-in")
-- The confirmation's panel is the loading panel drawn 1.3 times as large, and holds its buttons.
local panel = find("anim_loading_bg.png", {within = "AttendanceInfoPopup"})
assert_equal(math.floor(panel.width + 0.5), 286, "width of the check-in's panel")
for _, name in ipairs({"confirm", "cancel"}) do
    local button = find(name, {within = "AttendanceInfoPopup"})
    assert(math.abs(button.x - panel.x) < panel.width / 2 and math.abs(button.y - panel.y) < panel.height / 2,
        name .. " lies on the check-in's panel")
end
tap("confirm")
wait_for("Days checked in this month: 1")
assert_equal(server_account().states.attendance.gained, 1, "days checked in")
tap("day1")
wait(1)
assert(not sees("AttendanceInfoPopup"))
shot("checked-in")
tap("close")
wait_gone("DailyAttendancePopup")

-- A mission reward, which leaves the list.
tap("missionButton")
wait_for("Reach level 5.")
wait(1)
shot("missions")
-- A refusal names no mission, and is still told; the list from the next opening can claim again.
reply("getmissionreward", "getmissionreward;75")
tap("acceptBtn", {near = "Reach level 5."})
wait_for("The server's answer was lost")
tap("close")
wait_gone("MissionContentPopup")
tap("missionButton")
wait_for("Reach level 5.")
wait(1)
local diamonds = server_account().diamonds
tap("acceptBtn", {near = "Reach level 5."})
wait_for("Mission reward claimed!")
wait_gone("Reach level 5.")
assert_equal(server_account().diamonds, diamonds + 30, "diamonds after the mission")
tap("close")
wait_gone("MissionContentPopup")

-- Level Rush, opened from its own button on the home page: each level reached pays once.
assert(badge_on("actButton"))
tap("act1_icon")
wait_for("Level Rush")
wait(1)
shot("level-rush")
gold = server_account().gold
tap("getButton", {near = "Reach level 5"})
wait_for("Claimed")
assert_equal(server_account().gold, gold + 3000, "gold after the first prize")
assert_equal(last_arguments("act"), "1;1")

-- Honor Festival leads to the exchange.
tap("ui_act_2_headbutton0.png")
wait_for("Exchanges made: 0")
shot("honor-festival")
tap("toExchange")
wait_for("HonorExchangeContent")
wait(1)
shot("honor-exchange")

-- An offer's card.
tap("rewardInfo", {near = "Frog Archer"})
wait_for("SoldierInfo")
wait(1)
shot("offer-card")
tap("back", {within = "closeMenu"})
wait_gone("SoldierInfo")

-- An exchange, confirmed; the offer counts down. An offer is named without its amount.
local honor = server_account().honor
assert_equal(find("nameText", {near = "Coins for training, smithing and the shop."}).text, "Gold", "the offer's name")
tap("exchangeBtn", {near = "Gold"})
wait_for("Exchange 200 honor for Gold?")
shot("exchange-question")
tap("confirm")
wait_gone("NormalPopup")
wait_until(function() return find("exchangeNumText", {near = "Gold"}).text == "2 left today" end, 5,
           "the offer's count")
assert_equal(server_account().honor, honor - 200, "honor after the exchange")
assert(sees("2800"))

-- An offer of one a day is refused the second time, before anything is sent.
tap("exchangeBtn", {near = "Diamonds"})
tap("confirm")
wait_gone("NormalPopup")
wait_until(function() return find("exchangeNumText", {near = "Diamonds"}).text == "0 left today" end, 5,
           "the diamonds' count")
tap("exchangeBtn", {near = "Diamonds"})
wait_for("No exchanges of this offer are left.")
assert_equal(sent_count("honorexc"), 2, "exchanges sent")

-- A gear offer's card offers no upgrade: the gear is not owned yet.
drag(160, 120, 160, 330)
tap("rewardInfo", {near = "Scout Cap"})
wait_for("GearInfo")
wait(1)
assert(not sees("upgradeGear"), "an upgrade of an offer")
shot("gear-offer-card")
tap("back", {within = "closeMenu"})
wait_gone("GearInfo")
tap("back")
wait_for("HomeContent")

-- Back at the festival, the exchange has earned its first prize.
tap("actButton")
tap("ui_act_2_headbutton0.png")
wait_for("Exchanges made: 2")
wait(1)
shot("festival-prize")
gold = server_account().gold
tap("getButton", {near = "Exchanges needed: 1"})
wait_for("Claimed")
assert_equal(server_account().gold, gold + 2000, "gold after the festival prize")
tap("back")
wait_gone("ActivitiesLayer")

-- After a restart the screens show what the server holds.
local account = server_account()
restart()
wait(1)
assert(sees(tostring(account.gold)))
assert(not badge_on("taskButton"))
tap("taskButton")
wait_for("Score 40/100")
wait(1)
shot("tasks-after-restart")
tap("chest1")
wait(1)
assert(not sees("BonusPopup"), "a claimed chest opens")
tap("close")
wait_gone("DailyTaskPopup")
tap("attendanceButton")
wait_for("Days checked in this month: 1")
tap("close")
wait_gone("DailyAttendancePopup")
-- The arena leads to the exchange too.
tap("conquerBtn")
tap("exchangeMenu")
wait_for("HonorExchangeContent")
wait_until(function() return find("exchangeNumText", {near = "Gold"}).text == "2 left today" end, 5,
           "the offer's count after a restart")
assert(sees(tostring(account.honor)))
tap("back")
wait_for("ConquerContent")
tap("backHome")
wait_for("HomeContent")

-- The next day pays twice to a VIP of its level.
advance_time(24 * 3600)
tap("attendanceButton")
wait_for("Days checked in this month: 1")
tap("day2")
wait_for("Extra:")
wait(1)
shot("vip-double")
local herbs = stack(server_account().items, 1)
tap("confirm")
wait_for("Days checked in this month: 2")
assert_equal(stack(server_account().items, 1), herbs + 4, "herbs after a doubled day")
assert_equal(server_account().states.attendance.doubled, 2, "doubled days")
