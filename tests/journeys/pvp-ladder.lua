-- The ladder from the hub: the reports (none, then some), the ladder list, a battle won from it with the card that
-- follows and the new rank, the rest after it bought off, and the honor ranking with a look at a rival's base.

-- The weakest rival stands just above the veteran, so that a victory over it climbs the ladder.
prepare{account = "veteran"}
local above = server_account("veteran").states.arena.rank - 1
for _, name in ipairs({"Pip", "Bramble", "Tansy", "Rook", "Flint", "Maribel", "Thorn", "Sable", "Orrin", "Wren", "Magnus"}) do
    if server_account(name).states.arena.rank == above then
        edit_account({states = {arena = {rank = server_account("Juniper").states.arena.rank}}}, name)
    end
end
edit_account({states = {arena = {rank = above}}}, "Juniper")
-- Every label of a screen finds its text: none is looked up by what a number shows.
local function assert_texts_found(screen)
    for _, line in ipairs(log_lines()) do
        assert(not line:find("no text for the key", 1, true), line .. ", on " .. screen)
    end
end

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
    -- Nicknames travel escaped; the report shows the name as it was typed.
    {time = now() - 60, attackerUid = rival.uid, nickname = "Wrenx44 the Swift", type = 1, state = 1,
     rankOrGold = 350, wood = 120, stone = 80},
    -- At the same time as Magnus's, and after it in the reply.
    {time = now() - 7200, attackerUid = rival.uid, nickname = "Rook", type = 0, state = 0, rankOrGold = 9},
}}}})
tap("backHome")
tap("conquerBtn")
wait_for("reportBadge")
wait(1)
shot("badge")
tap("reportMenu")
wait_for("Your base was raided!")
-- The cards slide in one after another.
wait(1)
assert(sees("Wren, the Swift broke through your defences") and not sees("x44"))
assert(sees("350") and sees("120") and sees("80"))
assert(sees("Magnus defeated your defence and took rank 4."))
local raided = find("Your base was raided!")
local lost = find("You lost your place")
assert(raided.y > lost.y, "the newest report comes first")
-- The list's quick sort leaves two reports of one time the other way round.
assert(find("Rook challenged your base and lost.").y > lost.y, "the quick sort's order of a tie")
shot("reports")

-- A ladder card leads to the ladder over the panel.
tap("gotoBtn", {near = "You lost your place"})
wait_for("Attacks left")
wait_for("Aldric")
wait(1.5)
shot("ladder")
assert(sees("Your honor:"), "the honor on the ladder")
assert_texts_found("the ladder")
assert(sees("Magnus") or sees("Wren"))

-- A rested fight starts the battle; after the victory and the card, the list shows the new rank.
local rank = server_account().states.arena.rank
tap("fightBtn", {near = "Juniper"})
wait_until(function() return scene() == "PvPBattleScene" end, 10, "the castle battle")
assert(last_sent("pvpbattlestart"):match(";0$"), "a ladder battle")
wait(2)
play_battle{skills = true}
wait_for("Tap to continue")
shot("victory")
tap(160, 240)
wait_for("Pick a card for a reward!")
tap("lottery1")
wait(1.5)
shot("lottery")
tap("closeBtn")
wait_until(function() return scene() == "MainScene" end, 5, "the home scene")
wait(1)
local new_rank = server_account().states.arena.rank
assert(new_rank < rank, "the victory climbed the ladder")
wait_until(function() return find("rankNum", {near = "Aldric"}).text == tostring(new_rank) end, 10, "the new rank")
wait(1.5)
shot("new-rank")

-- The next fight comes during the rest, which is bought off for diamonds; then the same rival is attacked.
assert(sees("pvpcdtime"), "the rest after the battle")
local diamonds = server_account().diamonds
tap("fightBtn", {near = "Juniper"})
wait_for("to attack again now?")
shot("buy-off")
reply("pvpbattlestart", "pvpbattlestart;93")
tap("Confirm")
wait_for("You have no attacks of this kind left today.")
assert_equal(server_account().diamonds, diamonds - 20, "the price of the rest")
assert_equal(sent_count("pvpbattlestart"), 2)
assert_equal(last_arguments("pvpbattlestart"), server_account("Juniper").uid .. ";0", "the same rival")
assert(not sees("pvpcdtime"), "the rest is over")
tap("back")
wait_gone("Attacks left")
-- Under the list, the report panel that led to it.
assert(sees("Battle Reports"))
tap("back")
wait_gone("Battle Reports")

-- The honor ranking, and a rival's base from it.
tap("rankMenu")
wait_for("Honor Ranking")
wait_for("viewBtn")
wait(1.5)
shot("ranking")
assert_texts_found("the ranking")
tap("viewBtn")
wait_for("opponentName")
assert(sees("Defence team") and not sees("ui_rob"))
shot("rival-base")
tap("ui_return")
wait_gone("opponentName")
