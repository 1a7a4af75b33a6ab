-- Battles lost by the clock and by the hero's fall; the pause; quitting; a server that does not answer, and one that
-- refuses the report.

local board = require("board")
local campaign = require("campaign")

local function fight(stage)
    campaign.select(stage)
    tap("fight")
    wait_for("Choose an Ally")
    tap("startBattle")
    return board.wait_settled()
end

-- The defeat banner takes a tap once it has been up for a moment.
local function continue_after(reason)
    wait_for(reason, 200)
    wait(0.5)
    tap(160, 250)
end

local function clock() return text_of("battleClock") end

-- The result popup, and the question about the assistant that follows it.
local function close_result()
    campaign.close_result()
    wait_for("6-Grum's Den")
end

-- A weak hero, so that the demons can win.
prepare{account = "veteran"}
local heroes = server_account("veteran").heroes
heroes[1].level = 1
edit_account({heroes = heroes}, "veteran")
start{account = "veteran"}
local before = server_account()
campaign.open("chapter1")

-- The pause holds the clock and the demons; quitting sends nothing.
fight("1-Mossy Path")
wait(3)
tap("pauseButton")
wait_for("Quit Battle")
local held = clock()
wait(10)
assert_equal(clock(), held, "the clock in a pause")
-- The popup holds its four buttons and no caption.
assert_equal(table.concat(texts("PausePopup"), " "), "Music On Sound On Resume Quit Battle", "the pause popup's texts")
shot("paused")
tap("Resume")
wait(2)
assert(clock() < held, "the clock runs again")
tap("pauseButton")
tap("Quit Battle")
wait_until(function() return scene() == "MainScene" end, 5, "the way back")
wait_for("6-Grum's Den")
assert_equal(sent_count("battleend"), 0)
assert_equal(server_account().energy, before.energy, "the server heard of no battle to charge")

-- By the clock: a stage of imps that cannot bring the hero down in time.
heroes[1].level = 20
edit_account({heroes = heroes})
restart()
campaign.open("chapter1")
fight("1-Mossy Path")
-- A player who only watches is shown a move; the defeat takes it away with the board's last chance.
wait_for("moveHint")
wait_for("Time is up!", 200)
wait(0.5)
assert(not sees("moveHint"), "a move hinted under the defeat")
shot("out-of-time")
tap(160, 250)
wait_for("confirmMenu")
shot("time-up")
assert_equal(sent_count("battleend"), 1)
assert_equal(last_arguments("battleend"):sub(1, 1), "0")
close_result()
assert_equal(campaign.record(1, 1, 1).stars, 3, "a defeat keeps the best result")

-- By the hero's fall, against a boss, with a server that keeps silent until asked again.
heroes[1].level = 1
edit_account({heroes = heroes})
restart()
campaign.open("chapter1")
fight("6-Grum's Den")
local reports = sent_count("battleend")
reply("battleend", nil)
continue_after("Your hero has fallen!")
wait_for("The server is not answering. Try again?", 25)
shot("silent")
tap("Retry")
wait_for("confirmMenu")
shot("fallen")
assert_equal(sent_count("battleend"), reports + 2, "the report and its retry")
close_result()

-- A report answered with a code that nobody tells apart may have been counted all the same: the answer is told as
-- lost, the account is asked for again, and the dead battle closes by itself.
fight("6-Grum's Den")
reply("battleend", "battleend;5")
local loadalls = sent_count("loadall")
continue_after("Your hero has fallen!")
wait_for("The server's answer was lost")
wait_until(function() return sent_count("loadall") > loadalls end, 5, "the account asked for again")
shot("refused")
wait_until(function() return scene() == "MainScene" end, 5, "the way back")
wait_for("6-Grum's Den")
assert(not sees("confirmMenu"), "no result for a refused report")

-- So may a report whose answer came cut, when the player gives up asking again: leaving says so and asks for the
-- account again too.
fight("6-Grum's Den")
cut_reply("battleend", 3)
loadalls = sent_count("loadall")
continue_after("Your hero has fallen!")
wait_for("The server is not answering. Try again?", 25)
tap("Cancel")
wait_for("The server's answer was lost")
wait_until(function() return sent_count("loadall") > loadalls end, 5, "the account asked for again after the cancel")
wait_until(function() return scene() == "MainScene" end, 5, "the way back after the cancel")
