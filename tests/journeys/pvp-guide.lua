-- Reaching the level of the castle battles shows their guide: from the battle's result to the PvP screen, whose four
-- tiles the guide's tips explain, each tip under its tile.

local campaign = require("campaign")

local function under(tip, tile)
    local box, item = find(tip), find(tile)
    assert(box.x < item.x + item.width / 2 and item.x + item.width / 2 < box.x + box.width, tip .. " lies under " .. tile)
    assert(box.y < item.y, tip .. " lies below " .. tile)
end

-- One victory short of level 12, where the castle battles open.
prepare{account = "veteran"}
edit_account({level = 11, exp = 40 + 20 * 11 + 2 * 11 * 11 - 1}, "veteran")
start{account = "veteran"}
campaign.open("chapter1")
campaign.select("1-Mossy Path")
tap("fight")
wait_for("Choose an Ally")
tap("startBattle")
wait(2)
play_battle{skills = true}
wait_for("Spoils", 30)
wait(2)
tap("confirmMenu")
wait_for("Level Up!")
wait(1)
tap(160, 240)
wait_for("Conquest")
tap("Show me")
wait(2)
tap(160, 240)
wait(2)
tap(80, 29)
wait_for("Raid castles for wood and stone.")
wait(1)
under("Raid castles for wood and stone.", "lootMenu")
under("Build and raise your towers.", "buildingMenu")
under("Climb the ladder for honor.", "ladderMenu")
under("Trade honor for rewards.", "exchangeMenu")
shot("tips")
tap(160, 240)
wait_gone("Raid castles for wood and stone.")
tap("buildingMenu")
wait_for("buildingList")
