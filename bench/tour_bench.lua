-- The peak memory of a tour of every screen, with both kinds of battle, less that of a bare GL window that shows one
-- frame. Run by `./check bench` from the project's root, beside the bare window's program.

local campaign = require("campaign")
local way_home = require("way_home")

local BARE_WINDOW = os.getenv("HERO_BARE_WINDOW") or "build/release/bin/bare_window"
local function go_home()
    assert(way_home.go(), "the way back to the home page")
end

-- The journey's game draws only the frames that it is asked for, so each screen of the tour is shot: drawn as a
-- player would see it, with its textures loaded.
local shots = 0
local function draw(name)
    shots = shots + 1
    shot(("%02d-%s"):format(shots, name))
end

-- Each visit is the taps from the home page; each screen on the way is drawn, and then the tour goes back.
local function visit(...)
    for _, what in ipairs({...}) do
        if type(what) == "function" then what() else tap(what) end
        wait(1.5)
        draw(type(what) == "string" and what or scene())
    end
    go_home()
end

local function campaign_battle()
    campaign.visit("chapter1")
    campaign.select("1-Mossy Path")
    tap("fight")
    wait_for("Choose an Ally")
    tap("startBattle")
    wait_for("pauseButton")
    wait(3)
    draw(scene())
    wait(2)
end

local function castle_battle()
    wait_for("Fight")
    tap("Fight")
    wait_until(function() return probe.pvp_battle() end, 10, "the castle battle")
    wait(3)
    draw(scene())
    wait(2)
end

start{account = "veteran"}
wait(2)
draw("home")
visit("campaignBtn", campaign_battle)
visit("campaignBtn", function() campaign.visit("trial1") end)
visit("campaignBtn", function() campaign.visit("special1") end)
visit("conquerBtn", "ladderMenu", castle_battle)
visit("conquerBtn", "reportMenu")
visit("conquerBtn", "lootMenu")
visit("conquerBtn", "buildingMenu")
visit("altarBtn", "Lion Knight")
visit("altarBtn", "soldiersTab")
visit("bagBtn", "Supplies")
visit("bagBtn", "Pieces")
visit("shopBtn", "sparkSummon")
visit("deployBtn")
visit("mailButton")
visit("taskButton")
visit("attendanceButton")
visit("missionButton")
visit("actButton")
visit("infoBtn")
visit("gearButton")
visit("materialsButton")
visit("suppliesButton")
visit("optionsShowBtn", "ui_circle_button_friend")
visit("optionsShowBtn", "ui_circle_button_handbook")
visit("optionsShowBtn", "ui_circle_button_system")

local game_mb = probe.memory().peak_mb
local bare = assert(io.popen(BARE_WINDOW), "the bare window's program")
local bare_kb = tonumber(bare:read("*l"))
assert(bare:close() and bare_kb, "the bare window's peak memory")
local over = game_mb - bare_kb / 1024
print(("peak_rss_mb %.0f MB"):format(game_mb))
-- A benchmark reports; it does not judge. The aim is at most 150.
print(("peak_rss_over_window_mb %.0f MB"):format(over))
