-- What a player below the unlock levels is told on tapping what is not open to them yet: a sweep of a stage not yet
-- won, the gear page, and the gear button of a lost battle's result.

local campaign = require("campaign")

-- A player who has finished the tutorial and has not won a stage of their own yet.
start{account = "fresh"}
wait_for("GuideTextLayer")
edit_account{guideRecord = 851, level = 5, exp = 100}
restart()
wait_for("campaignBtn")

-- The bag opens on the supplies below the gear level; its gear tab says when gear opens.
tap("gearButton")
wait_for("Supplies", {within = "tabMenu"})
tap("Gear", {within = "tabMenu"})
wait_for("Gear unlocks at level 11.")
wait(0.5)
shot("gear-tab")
tap("topMenu")
wait_for("campaignBtn")

campaign.open("chapter1")
campaign.select("1-Mossy Path")
tap("sweep")
wait_for("Win three stars here to sweep it.")
wait(0.5)
shot("sweep-refused")
assert_equal(sent_count("instantbattle"), 0)

-- A battle lost by a player who only watches: the result's grey gear button tells the level, and the popup stays.
tap("fight")
wait_for("Tap to continue", 200)
wait(0.5)
tap(160, 250)
wait_for("upgradeGearBtn")
wait(1)
tap("upgradeGearBtn")
wait_for("Gear unlocks at level 11.")
wait(0.3)
shot("defeat-gear")
assert(sees("BattleEndPopup"), "the result stays up")
campaign.close_result()
