-- The flashes of a battle's foes: a demon's charge while it casts and its flash as it strikes, and the same of the
-- boss, all from the battle's own sheet.

local board = require("board")
local campaign = require("campaign")

-- Waits for a flash of a kind ("c_se" or "se") of a model (a pattern) to show, and gives it.
local function wait_flash(model, kind, what)
    local pattern = "^soldier" .. model .. "_l%d_f_" .. kind .. "%d%.png$"
    return wait_until(function()
        for _, sight in ipairs(probe.look()) do
            if sight.image:match(pattern) then return sight end
        end
    end, 20, what)
end

local function boss_here(state)
    for _, enemy in ipairs(state.enemies) do
        if enemy.boss then return true end
    end
end

start{account = "veteran"}
campaign.open("chapter3")
campaign.select("3-Dragon Roost")
tap("fight")
wait_for("Choose an Ally")
tap("startBattle")
board.wait_settled()
wait_for("1/2")

-- The first wave stands and casts at the hero.
local charge = wait_flash("%d%d?", "c_se", "a demon's charge")
assert(charge.image:match("_l3_"), "the demons of this stage are of the middle grade: " .. charge.image)
shot("demon-charge")
wait_flash("8", "se", "an imp's slash")
shot("demon-strike")

-- The boss of the second wave.
play_battle{stop = boss_here}
wait_flash("903", "c_se", "the boss's charge")
shot("boss-charge")
wait_flash("903", "se", "the boss's strike flash")
shot("boss-strike")

for _, line in ipairs(log_lines()) do
    assert(not line:find("there is no sprite sheet", 1, true), line)
end
