-- What a boss battle waits for once it has slid in: the pictures, sheets, skeletons, sounds and layouts that it reads
-- from disk after the slide-in, up to its result and the level-up that the victory brings, and the main thread's time
-- in its longest frame. The battle comes after a tour of other screens, which leave their own pictures with the
-- graphics driver, and every frame of it is drawn, as in a window. A castle battle and a second boss battle after
-- more screens are read the same way, to the log. Run by `./check bench` from the project's root.

local board = require("board")
local campaign = require("campaign")
local way_home = require("way_home")

local function go_home()
    assert(way_home.go(), "the way back to the home page")
end

-- The screens are drawn as a player would see them, with their pictures.
local function visit(...)
    for _, what in ipairs({...}) do
        if type(what) == "function" then what() else tap(what) end
        wait(1.5)
    end
    go_home()
end

local function tour()
    visit("altarBtn", "Lion Knight")
    visit("altarBtn", "soldiersTab")
    visit("shopBtn", "sparkSummon")
    visit("bagBtn", "Supplies")
    visit("campaignBtn", function() campaign.visit("special1") end)
    visit("optionsShowBtn", "ui_circle_button_handbook")
end

-- Reads and frames from here on belong to what follows.
local function forget()
    probe.file_reads()
    probe.frame_times()
end

-- Waits out the slide-in: what it reads is the preloading.
local function after_the_slide_in(what)
    wait_until(function() return not probe.in_transition() end, 10, what)
    forget()
end

-- The veteran's level and experience, one victory short of the next level: each boss battle ends in a level-up.
local LEVEL = 30
local function full_exp(level) return 40 + 20 * level + 2 * level * level end
local function one_victory_short(level)
    edit_account({level = level, exp = full_exp(level) - 1}, "veteran")
end

-- Every ultimate that the board offers comes first, every skill is used once it is lit, and the balls are tapped. The
-- result popup counts up its totals and plays its sounds, and a tap on it shows the level-up.
local function play_to_the_end()
    board.play{skills = true}
    wait_for("confirmMenu", 30)
    wait(3)
    tap("confirmMenu")
    wait_for("Level Up!")
    wait(2)
end

-- The level-up goes, and then the result, with the question of a friend request.
local function close_the_level_up()
    tap(160, 240)
    wait_gone("Level Up!")
    if poll(function() return sees("Send a friend request?") end, 2) then tap("Cancel") end
end

-- A castle battle's victory waits for a tap, and its popup for a card.
local function play_the_castle_to_the_end()
    board.play{skills = true}
    wait_for("Tap to continue", 30)
    wait(1)
    tap(160, 240)
    wait_for("Pick a card for a reward!")
    tap("lottery0")
    wait(3)
end

local function report(what)
    local reads = probe.file_reads()
    local worst = 0
    for _, ms in ipairs(probe.frame_times()) do worst = math.max(worst, ms) end
    io.stderr:write(("%s: %d files read after the slide-in, longest frame %.1f ms\n"):format(what, #reads, worst))
    for _, read in ipairs(reads) do io.stderr:write("  " .. read .. "\n") end
    return #reads, worst
end

local function boss_battle()
    campaign.open("chapter3")
    campaign.select("3-Dragon Roost")
    tap("fight")
    wait_for("Choose an Ally")
    tap("startBattle")
    after_the_slide_in("the boss battle")
    play_to_the_end()
end

prepare{account = "veteran"}
one_victory_short(LEVEL)
start{account = "veteran"}
wait(2)
probe.draw_every_frame{on = true}
tour()

boss_battle()
local reads, worst = report("the boss battle")
close_the_level_up()
go_home()

-- The castle battle, and the boss battle again, each after other screens.
tour()
tap("conquerBtn")
tap("ladderMenu")
wait(1)
tap("Fight", {nth = 1})
after_the_slide_in("the castle battle")
play_the_castle_to_the_end()
report("the castle battle")
go_home()

tour()
one_victory_short(LEVEL + 1)
boss_battle()
report("the second boss battle")
close_the_level_up()
probe.draw_every_frame{on = false}

-- A benchmark reports; it does not judge. The aims are 0 and at most 16.
print(("battle_file_reads %d files"):format(reads))
print(("battle_worst_frame_ms %.1f ms"):format(worst))
