-- The core loop: the world map, a chapter, a stage, an assistant, a team swiped in, a battle won by swiping and its
-- result; then the stars, the next stage open and the higher totals, also after a restart.

local campaign = require("campaign")

local second_team = {heroId = 11, soldierIds = {7, 8, 9, 10}}

local function open_chapter(name)
    tap("campaignBtn")
    wait_for("worldmap.jpg")
    wait(1)
    if name then shot(name) end
    campaign.visit("chapter3")
end

prepare{account = "veteran"}
local teams = server_account("veteran").teams
edit_account({teams = {teams[1], second_team, teams[3]}}, "veteran")
start{account = "veteran"}
local before = server_account()
open_chapter("map")
shot("stages")
assert(sees("new") and not sees("4-Lava Bridge"))
local stars_before = tonumber(text_of("starTotal"))
campaign.select("3-Dragon Roost")
shot("stage")

-- The assistant and the team, which the battle confirms.
tap("fight")
wait_for("Choose an Ally")
tap("nickname", {nth = 2})
swipe(260, 80, 80, 80)
wait_for("Team 2")
wait(1)
shot("team-2")
tap("startBattle")
assert_equal(sent_count("changeteam"), 1)
assert(last_arguments("battlestart"):match("^1;3;3;[1-9]%d*$"), "the chosen assistant goes with the battle")
wait_until(function() return scene() == "BattleScene" end, 10, "the battle")
wait(2)
shot("battle")
play_battle{skills = true}
wait_for("confirmMenu")
wait(1)
shot("result")
assert_equal(sent_count("battleend"), 1)
campaign.close_result()
wait_for("4-Lava Bridge")
wait(1)
shot("next-stage")

-- What the server holds, and what the screen shows of it.
local after = server_account()
local record = campaign.record(1, 3, 3)
assert(record and record.stars >= 1, "the stage is recorded with its stars")
assert_equal(after.normal.chapter, 3)
assert_equal(after.normal.stage, 3)
assert(after.gold > before.gold and after.exp ~= before.exp, "the battle paid")
assert_equal(after.energy, before.energy - 8)
assert_equal(after.teamId, 2)
assert(sees(tostring(after.gold), {within = "StatusBar"}))
local stars_after = tonumber(text_of("starTotal"))
assert_equal(stars_after, stars_before + record.stars, "the chapter's star total")

restart()
open_chapter()
wait_for("4-Lava Bridge")
assert(sees("new"))
assert(sees(tostring(after.gold), {within = "StatusBar"}))
assert_equal(tonumber(text_of("starTotal")), stars_after)
shot("after-restart")
