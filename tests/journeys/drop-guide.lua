-- A material's drop guide leads into the campaign: to a normal stage, and to an elite one that the player is still too
-- young for, which shows the chapter's normal stages and leaves every way back working.

local kHerb = 7

prepare{account = "veteran"}
local items = server_account("veteran").items
for _, pair in ipairs(items) do
    if pair[1] == kHerb then pair[2] = 0 end
end
edit_account({items = items, level = 5}, "veteran")
start{account = "veteran"}

local function open_guide()
    tap("altarBtn")
    wait(1.5)
    tap("Unicorn Oracle")
    wait(1.5)
    tap("Enhance")
    wait(1.5)
    tap("ui_lack_resource.png")
    wait_for("Go")
end

-- The elite stage: refused for the level, and the normal list takes its place.
open_guide()
wait(1.5)
shot("guide")
tap("Go", {near = "Elite1-3"})
wait_for("Elite stages open at level 7.")
wait_gone("Found in")
wait_for("6-Grum's Den")
wait(1)
shot("normal-instead")
assert(not sees("fight"), "nothing is selected in the normal list")
tap("chapterBack")
wait_gone("chapterBack")
wait(1)
assert(sees("worldmap.jpg"))
tap("backHome")
wait_gone("worldmap.jpg")

-- The normal stage: its chapter opens on it.
open_guide()
tap("Go", {near = "Normal1-6"})
wait_gone("Found in")
wait_for("fight")
wait(1)
assert(sees("6-Grum's Den"))
shot("normal-stage")
