-- The hub's side of a raid: the loot list with the shield, an opponent's base with its defenders and what a raid
-- would take, and the raid asked for from there; then the rules and the way to the honor exchange.

prepare{account = "veteran"}
edit_account({protectedUntil = now() + 3725}, "veteran")
-- At VIP 3 the ladder's rest can be bought off, the raid's not yet.
edit_account({vip = 3, states = {arena = {lootCooldownEnd = now() + 300}}}, "veteran")
start{account = "veteran"}
tap("conquerBtn")
wait_for("castle")
-- The bar of the four stores ends before the round buttons at the right edge.
local bar, info = find("ui_conquer_bar_bg.png"), find("info")
assert(bar.x + bar.width / 2 < info.x - info.width / 2, "the stores' bar runs under the round buttons")
tap("lootMenu")
wait_for("Raids left")
wait_for("viewBtn")
wait(1.5)
assert(sees("01:02:0"), "the base's shield")
assert(not sees("Aldric"), "the player is not among the targets")
shot("loot-list")

-- A raid during the rest: the dialog names the VIP level that buys it off, and nothing is sent.
assert(sees("pvpcdtime"), "the rest after the last raid")
tap("fightBtn")
wait_for("to unlock buying off the raid rest.")
shot("vip-locked")
assert(not sees("Cancel"), "only a confirm button")
-- Past its first second a tap beside the buttons still leaves it open; the frame keeps its close button.
wait(1.1)
tap(160, 470)
wait(0.6)
assert(sees("to unlock buying off the raid rest."), "a tap beside the buttons closed the dialog")
assert(sees("cancelBtn"), "the frame's close button")
tap("Confirm")
wait_gone("to unlock buying off the raid rest.")
assert_equal(sent_count("pvpbattlestart"), 0, "no raid during the rest")
assert_equal(sent_count("resetpvpcd"), 0, "nothing bought")

-- A look at a base whose answer was cut short opens nothing.
reply("loadbuildingsbyid", "loadbuildingsbyid;0;1;1006;Juniper;5;2;12;4;1,2,12")
tap("viewBtn")
wait(1)
assert(not sees("opponentName"), "a cut reply shows no base")

-- A look at the first base, its defenders and its towers.
tap("viewBtn")
wait_for("opponentName")
wait(0.5)
local name = text_of("opponentName")
assert(sees("Defence team") and sees("A successful raid takes:"))
assert(sees("castle") and sees("ui_rob"))
shot("opponent-base")

-- A building's details, and the name plate gone at the first touch.
tap("castle")
wait_for("nameText")
shot("castle-details")
wait(1.2)
tap(20, 300)
wait_gone("nameText")
assert(not sees("opponentName"))

-- The raid: the loot flag goes with it, and a refusal keeps the view.
reply("pvpbattlestart", "pvpbattlestart;97")
tap("ui_rob")
wait_for("Your warriors are still resting.")
local target = server_account(name).uid
assert_equal(last_arguments("pvpbattlestart"), target .. ";1", "the raid's arguments")
assert(sees("ui_return"))
tap("ui_return")
wait_gone("ui_rob")
wait_for("Raids left")
tap("back")
wait_gone("Raids left")

-- The rules, and the honor exchange that the hub leads to.
tap("infoMenu")
wait_for("Build towers around your castle")
shot("rules")
tap("Confirm")
wait_gone("Build towers around your castle")
tap("exchangeMenu")
wait_for("HonorExchangeContent")
