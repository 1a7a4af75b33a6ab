-- The hub's side of the ladder: the reports (none, then some), the honour ranking with a look at a rival's base, the
-- ladder list with the player's own place, and a cool-down bought off before the attack.

start{account = "veteran"}
tap("conquerBtn")
wait_for("castle")
wait(1)
shot("hub")

-- No reports yet: no badge and an empty panel.
assert(not sees("reportBadge"))
tap("reportMenu")
wait_for("Battle Reports")
assert(not sees("gotoBtn"))
shot("no-reports")
tap("back")

-- Two attacks later the hub shows the badge, and the panel the newest first.
local rival = server_account("Magnus")
edit_account({states = {reports = {list = {
    {time = now() - 7200, attackerUid = rival.uid, nickname = "Magnus", type = 0, state = 1, rankOrGold = 4},
    {time = now() - 60, attackerUid = rival.uid, nickname = "Wren", type = 1, state = 1, rankOrGold = 350, wood = 120,
     stone = 80},
}}}})
tap("backHome")
tap("conquerBtn")
wait_for("reportBadge")
tap("reportMenu")
wait_for("Your base was raided!")
assert(sees("Wren broke through your defences"))
assert(sees("350") and sees("120") and sees("80"))
assert(sees("Magnus defeated your defence and took rank 4."))
local raided = find("Your base was raided!")
local lost = find("You lost your place")
assert(raided.y > lost.y, "the newest report comes first")
shot("reports")

-- A ladder card leads to the ladder over the panel.
tap("gotoBtn", {near = "You lost your place"})
wait_for("Attacks left")
wait_for("Aldric")
wait(1.5)
shot("ladder")
assert(sees("Magnus") or sees("Wren"))

-- A rested fight starts at once...
reply("pvpbattlestart", "pvpbattlestart;89")
tap("fightBtn")
wait_for("Someone is attacking that base right now.")
assert(last_sent("pvpbattlestart"):match(";0$"), "a ladder battle")

-- ...and one during the rest offers to buy it off, then attacks the same rival.
tap("back")
wait_gone("Attacks left")
tap("back")
edit_account({states = {arena = {ladderCooldownEnd = now() + 3725}}})
tap("ladderMenu")
wait_for("62:0")
wait(1.5)
shot("cool-down")
local target = find("fightBtn")
tap("fightBtn")
wait_for("to attack again now?")
shot("buy-off")
local diamonds = server_account().diamonds
reply("pvpbattlestart", "pvpbattlestart;93")
tap("Confirm")
wait_for("You have no attacks of this kind left today.")
assert_equal(server_account().diamonds, diamonds - 20, "the price of the rest")
assert_equal(sent_count("pvpbattlestart"), 2)
assert(not sees("pvpcdtime"), "the rest is over")
tap("back")

-- The honour ranking, and a rival's base from it.
tap("rankMenu")
wait_for("Honour Ranking")
wait_for("viewBtn")
wait(1.5)
shot("ranking")
tap("viewBtn")
wait_for("opponentName")
assert(sees("Defence team") and not sees("ui_rob"))
shot("rival-base")
tap("ui_return")
wait_gone("opponentName")
