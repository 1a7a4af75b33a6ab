-- The book of souls: a hero merged from its card, a soldier merged from its screen, a refusal that changes nothing,
-- and the bag and the roster afterwards.

local account_check = require("account_check")

-- The server keeps the souls as pairs of kind and amount.
local function souls_of(mid)
    for _, pair in ipairs(server_account().souls) do
        if pair[1] == mid then return pair[2] end
    end
    return 0
end
-- A card's name lies just below its picture.
local function open_card(name)
    local x, y = position_of(name)
    tap(x, y + 60)
end
local function gold_shown() return tonumber(text_of("gold")) end
local function leave_celebration(name)
    wait_for("leaveMerge", 5)
    wait(1.2)
    shot(name)
    -- Nothing below the celebration can be touched.
    tap(160, 420)
    assert(sees("leaveMerge"))
    tap("leaveMerge")
    wait_gone("leaveMerge")
end

start{account = "veteran"}
local before = server_account()
local gold = gold_shown()
assert_equal(gold, before.gold)
local hero_count, soldier_count = #before.heroes, #before.soldiers

-- Souls enough for a merge put a badge on the book.
tap("optionsShowBtn")
wait(0.5)
local badge = find("ui_main_new_sign.png", {near = "ui_circle_button_handbook"})
local book = find("ui_circle_button_handbook")
assert(badge and math.abs(badge.y - book.y) < book.height, "the book's badge")
tap("ui_circle_button_handbook")
wait_for("Book of Souls")
wait(1)
shot("book")
-- The souls that are ready come first, each with its merge button; one short of a merge has none.
assert_equal(#find_all("mergeSoul"), 3, "ready four-star hero souls")
assert(sees("10/30"))

-- The screen tells no refusal apart: a code it does not know is a lost answer, and changes nothing here.
reply("soulmerge", "soulmerge;41")
tap("mergeSoul", {near = "Lion Knight"})
wait_for("Merging costs 5000 gold")
tap("confirm")
wait_for("The server's answer was lost")
assert_equal(souls_of(1), 30)
assert(sees("30/30", {near = "Lion Knight"}))

-- So is a merge that is never answered; the card can be tried again once it is built anew.
wait(1)
reply("soulmerge", nil)
open_card("Lion Knight")
wait_for("Hero Soul")
tap("Merge", {exact = true})
tap("confirm")
wait(22)
assert(sees("The server's answer was lost"))
assert_equal(souls_of(1), 30)
shot("no-answer")
tap("back")
wait_for("Book of Souls")

-- A hero from its card in the book. The card stays, without its button.
wait(1)
open_card("Tiger Corsair")
wait_for("Hero Soul")
tap("back")
wait_for("Book of Souls")
wait(1)
tap("mergeSoul", {near = "Lion Knight"})
tap("confirm")
leave_celebration("hero-merged")
wait_for("0/30")
assert_equal(#find_all("mergeSoul"), 2)
local after = server_account()
assert_equal(#after.heroes, hero_count + 1, "heroes")
assert_equal(souls_of(1), 0)
assert_equal(after.gold, gold - 5000)
gold = after.gold
shot("book-after")

-- A soldier from its own screen.
tap("Soldier 4★")
wait(1)
shot("soldier-book")
-- Five cards take two pages, and the arrows say so.
assert(sees("ui_general_arrow_left.png", {near = {x = 310, y = 240}}))
swipe(250, 240, 60, 240)
wait_for("Page 2")
wait(1)
shot("soldier-book-2")
assert(sees("ui_general_arrow_left.png", {near = {x = 10, y = 240}}))
swipe(60, 240, 250, 240)
wait_for("Page 1")
wait(1)
open_card("Bear Guard")
wait_for("Soldier Soul")
wait(1)
shot("soldier-soul")
tap("Merge", {exact = true})
wait_for("Merging costs 2000 gold")
tap("confirm")
leave_celebration("soldier-merged")
after = server_account()
assert_equal(#after.soldiers, soldier_count + 1, "soldiers")
assert_equal(after.gold, gold - 2000)
gold = after.gold
tap("Merge", {exact = true})
wait(0.5)
assert(not sees("Merging costs"))
shot("soldier-soul-after")
tap("back")
wait_for("Book of Souls")
tap("back")

-- The bag opens as usual, and the altar loads the roster again to show the new units.
wait_for("bagBtn")
assert_equal(gold_shown(), gold)
tap("bagBtn")
wait_for("Bag", {exact = true})
wait(1.5)
shot("bag")
account_check.go_home()
tap("altarBtn")
wait(1.5)
wait_for((hero_count + 1) .. "/35")
assert(sees("Power 400"))
-- The cards' names and races come in light colours, so they stand on dark bands, not on the light card.
for _, label in ipairs({find("Flame"), find("Lion Knight", {within = "AltarItem"})}) do
    assert(probe.brightness{x = label.x - label.width / 2 - 2, y = label.y} < 128, label.text .. " stands on a dark band")
end
shot("altar")

account_check.restart_and_compare()
assert_equal(gold_shown(), gold)
assert_equal(#server_account().heroes, hero_count + 1)
