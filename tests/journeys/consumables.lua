-- Consumables: used from the bag (energy, a key with its chest, a pile's last, a key without its chest) and sold, and
-- the same on the consumables screen. The server's books match the screens after a restart.

local function stock(mid) return require("holdings").count(server_account().consumables, mid) end
-- Brings a cell into view by dragging the list up, then back down.
local function scroll_to(name)
    wait(0.8)
    for _, rise in ipairs({200, 200, 200, 200, -250, -250, -250, -250}) do
        if sees(name) and find(name).y > 90 and find(name).y < 390 then return end
        drag(160, 240 - rise / 2, 160, 240 + rise / 2)
        wait(0.6)
    end
    wait_for(name)
end
local function use(name)
    scroll_to(name)
    tap("useBtn", {near = name})
end
local function pick(name)
    scroll_to(name)
    tap(200, find(name).y)
end

prepare{account = "veteran"}
-- One bronze chest with one key, silver keys without a chest, and two piles of gold chests.
edit_account({consumables = {{1, 5}, {3, 5}, {5, 5}, {7, 1}, {8, 1}, {10, 12}, {12, 2}, {13, 150}, {14, 5}}}, "veteran")
start{account = "veteran"}
local energy = server_account().energy

tap("bagBtn")
tap("Supplies")
-- A code that the screen does not know leaves the outcome unknown: it is told as a lost answer, the bag is loaded
-- again and shows the server's piles, and nothing was used.
reply("useconsumable", "useconsumable;101")
local loadalls = sent_count("loadall")
use("Apple")
wait_for("The server's answer was lost")
wait_until(function() return sent_count("loadall") > loadalls end, 5, "the account asked for again")
scroll_to("Apple")
assert(sees("5/99", {near = "Apple"}))
assert_equal(stock(1), 5, "apples after the unknown outcome")
wait(2)
use("Apple")
wait_for("Apple used.")
assert_equal(stock(1), 4, "apples")
assert_equal(server_account().energy, energy + 20, "energy")
shot("apple")

-- A gold key opens a gold chest: both lose one, and the prize is shown.
use("Gold Key")
wait_for("Congratulations!")
wait(1)
shot("prize")
assert_equal(stock(13), 149, "gold chests")
assert_equal(stock(14), 4, "gold keys")
tap("Confirm")
wait_gone("Congratulations!")
assert(sees("98/99") and sees("51/99"), "the piles of gold chests")

-- The last bronze chest takes the last key with it, and both cells go; the list is laid out again in place.
local resting = find("Gold Chest").x
use("Bronze Chest")
wait_for("Congratulations!")
assert_equal(find("Gold Chest").x, resting, "the gold chest's cell, at once")
tap("Confirm")
wait_gone("Congratulations!")
wait_gone("Bronze Chest")
assert(not sees("Bronze Key"), "the key's cell went with its pile")
assert_equal(stock(7) + stock(8), 0, "bronze chests and keys")

-- A tap on a picture tells what the consumable does.
scroll_to("Gift Box")
tap(33, find("Gift Box").y)
wait_for("Too pretty to open. Sells for 5000 gold.", {within = "InfoPopup"})
shot("bag-info")
wait(1)
tap(160, 60)
wait_gone("InfoPopup")

-- A key whose chest is missing is refused before anything is sent.
local sent = sent_count("useconsumable")
use("Silver Key")
wait_for("You need the matching chest to use this key.")
assert_equal(sent_count("useconsumable"), sent)
shot("no-chest")

-- Selling two piles, one of them picked twice, which counts once.
tap("sellBtn")
wait_for("Piles picked:")
wait(1)
assert(sees("99/99") and sees("50/99"), "the sale page counts the gold chests again")
local before = server_account().gold
pick("Sweep Ticket")
pick("Coin Pouch")
pick("Coin Pouch")
pick("Coin Pouch")
assert_equal(text_of("sellNumText"), "2")
shot("sale")
tap("sellBtn")
wait_for("Piles sold: 2.")
assert_equal(last_arguments("sellconsumable"), "2;3,5;10,12")
assert_equal(server_account().gold, before + 5 * 1000 + 12 * 100, "gold after the sale")
assert_equal(stock(3) + stock(10), 0, "sold piles")
wait(1)
assert(not sees("Coin Pouch"))
tap("back")
wait_for("useBtn")
tap("back")
wait_for("bagBtn")

-- The consumables screen: the same piles, reloaded, used and sold.
tap("suppliesButton")
wait_for("Supplies")
scroll_to("Gold Chest")
shot("supplies-screen")
tap(33, find("Gold Chest").y)
wait_for("A rare prize. Opens with a Gold Key.", {within = "InfoPopup"})
shot("supplies-info")
wait(1)
tap(160, 60)
wait_gone("InfoPopup")
-- Here too a key opens its chest.
use("Gold Key")
wait_for("Congratulations!")
tap("Confirm")
wait_gone("Congratulations!")
assert_equal(stock(13) .. "," .. stock(14), "148,3", "gold chests and keys")
use("Apple")
wait_for("Apple used.")
assert_equal(stock(1), 3, "apples")
tap("sellBtn")
wait_for("Piles picked:")
tap("sellBtn")
wait_for("Pick at least one pile to sell.")
wait(1)
pick("Gift Box")
assert_equal(find("priceText", {within = "sellLabels"}).text, "25000")
-- A sale that the server carries out but never answers is a lost answer: nothing is shown as sold, and the bag that
-- is loaded again is the server's, without the box.
lose_reply("sellconsumable")
tap("sellBtn")
wait_for("The server's answer was lost", 25)
assert(not sees("Piles sold"), "no sale claimed")
assert_equal(stock(5), 0, "gift boxes")
wait_until(function() return not sees("Gift Box") end, 5, "the reloaded piles")
shot("supplies-sale")
tap("back")
wait_for("Apple")
tap("back")
wait_for("bagBtn")

local gold = server_account().gold
restart()
assert_equal(text_of("gold"), tostring(gold), "gold after the restart")
tap("suppliesButton")
wait_for("Apple")
wait(1)
assert(sees("3/99") and not sees("Gift Box"), "the piles after the restart")
shot("after-restart")

-- The bag takes the list that the consumables screen has just loaded.
tap("back")
wait_for("bagBtn")
tap("bagBtn")
tap("Supplies")
wait_for("Gold Key")
assert(sees("Use"), "the bag's supplies page is filled")
