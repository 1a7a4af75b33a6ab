-- Consumables: used from the bag (energy, a key with its chest, a pile's last, a key without its chest) and sold, and
-- the same on the consumables screen. The server's books match the screens after a restart.

local function stock(mid)
    for _, pair in ipairs(server_account().consumables) do
        if pair[1] == mid then return pair[2] end
    end
    return 0
end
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
-- One bronze chest with one key, and silver keys without a chest.
edit_account({consumables = {{1, 5}, {3, 5}, {5, 5}, {7, 1}, {8, 1}, {10, 12}, {12, 2}, {13, 5}, {14, 5}}}, "veteran")
start{account = "veteran"}
local energy = server_account().energy

tap("bagBtn")
tap("Supplies")
use("Apple")
wait_for("Apple used.")
assert_equal(stock(1), 4, "apples")
assert_equal(server_account().energy, energy + 20, "energy")
shot("apple")

-- A gold key opens a gold chest: both piles lose one, and the prize is shown.
use("Gold Key")
wait_for("Congratulations!")
wait(1)
shot("prize")
assert_equal(stock(13), 4, "gold chests")
assert_equal(stock(14), 4, "gold keys")
tap("Confirm")
wait_gone("Congratulations!")
assert_equal(#find_all("4/99"), 2, "the piles of gold keys and chests")

-- The last bronze chest takes the last key with it, and both cells go.
use("Bronze Chest")
wait_for("Congratulations!")
tap("Confirm")
wait_gone("Congratulations!")
wait_gone("Bronze Chest")
assert(not sees("Bronze Key"), "the key's cell went with its pile")
assert_equal(stock(7) + stock(8), 0, "bronze chests and keys")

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
tap("sellBtn")
wait_for("Piles sold: 1.")
assert_equal(stock(5), 0, "gift boxes")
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
