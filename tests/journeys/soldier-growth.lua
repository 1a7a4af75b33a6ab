-- A soldier grows: quick selection and sacrifice, a star, a lock that keeps it from the sale, a sale and a wider camp.

local account_check = require("account_check")
local holdings = require("holdings")
local altar = require("altar")

local function soldier_named(mid, star) return holdings.unit_of("soldiers", mid, star) end
local function soldier(id) return holdings.unit("soldiers", id) end
local function count_of(mid) return holdings.units_of("soldiers", mid) end
local kPup, kPiggy, kChick = 2, 6, 202

start{account = "veteran"}
local before = server_account()
-- The spare bomber of four stars is in no team.
local piggy = soldier_named(kPiggy, 4)
tap("altarBtn")
wait(1.5)
tap("soldiersTab")
wait(1.5)
shot("list")

-- The two one-star chicks, chosen by their star, go into the bomber.
tap("Piggy Bomber")
wait(1.5)
tap("Level Up")
wait(1.5)
tap("By Stars")
wait_for("selectStar1")
shot("quick-select")
tap("selectStar1")
tap("confirm")
wait(1)
shot("ticked")
-- Both one-star chicks are ticked, though only one is in view.
assert_equal(text_of("totalExpText"), "120")
assert_equal(text_of("goldRequiredText"), "60")
-- A refusal changes nothing and leaves the page as it was.
reply("soldierexpup", "soldierexpup;32")
tap("sacrificeButton")
wait_for("You do not have enough gold.")
assert_equal(soldier(piggy.id).level, piggy.level)
assert_equal(text_of("totalExpText"), "120")
wait(1)
tap("sacrificeButton")
wait(2.5)
shot("sacrificed")
local after = server_account()
assert_equal(soldier(piggy.id).level, 3, "the bomber's level")
assert(sees("LV 3"))
assert_equal(count_of(kChick), 4, "chicks left")
assert_equal(after.gold, before.gold - 60)
assert_equal(text_of("goldText"), tostring(after.gold))

-- A star for the swordsman, paid in materials.
local pup = soldier_named(kPup)
tap("back")
wait(1)
tap("back")
wait(1)
tap("Pup Swordsman")
wait(1.5)
tap("Enhance")
wait(1.5)
shot("enhance")
tap("enhanceButton")
wait(3)
shot("enhanced")
assert_equal(soldier(pup.id).star, pup.star + 1, "the swordsman's star")

-- A locked soldier is kept from the sale.
tap("back")
wait(1)
tap("back")
wait(1)
tap("Piggy Bomber")
wait(1.5)
tap("Lock")
wait_for("Unlock")
assert(soldier(piggy.id).locked)
tap("back")
wait(1)
tap("sellButton")
local at_once = find("sellLayer")
wait(1.5)
assert_equal(at_once.x, find("sellLayer").x, "the first card for sale, in place at once")
shot("sale")
drag(160, 100, 160, 440)
drag(160, 100, 160, 440)
wait(1)
shot("sale-end")
assert(sees("Training Chick"))
assert(not sees("LV 3"), "the locked bomber is not for sale")

-- The three-star chicks are ticked by their star and unticked again; then one of them is sold.
tap("By Stars")
tap("selectStar3")
tap("confirm")
wait(1)
assert_equal(text_of("sellNumText"), "2")
assert_equal(text_of("sellPriceText"), "900")
shot("sale-by-stars")
tap("By Stars")
tap("selectStar3")
tap("confirm")
wait(1)
assert_equal(text_of("sellNumText"), "0")
local gold = server_account().gold
tap("Training Chick")
wait_for("450")
reply("sellsoldier", "sellsoldier;5")
tap("Confirm")
wait_for("The server's answer was lost")
assert_equal(count_of(kChick), 4, "chicks after the refusal")
wait(1)
tap("Confirm")
wait_for("Sold 1")
assert_equal(count_of(kChick), 3, "chicks after the sale")
assert_equal(server_account().gold, gold + 450)
shot("sold")

-- The camp grows by five places for fifty diamonds.
local diamonds = server_account().diamonds
tap("back")
wait(1)
local places = text_of("capacityText")
tap("Expand")
wait_for("50")
shot("expand")
tap("confirm")
wait(1)
shot("expanded")
assert_equal(server_account().diamonds, diamonds - 50)
local owned, limit = places:match("(%d+)/(%d+)")
assert_equal(text_of("capacityText"), owned .. "/" .. (limit + 5))

-- All of it is still there after a restart.
account_check.restart_and_compare()
assert_equal(soldier(piggy.id).level, 3)
assert(soldier(piggy.id).locked)

-- A sale that the server carries out but whose answer arrives cut short: the camp that the altar shows next is the
-- server's, and so is the gold that the answer would have brought, since the whole account is asked for again.
altar.offer_training_chick()
lose_reply("sellsoldier", "sellsoldier;0")
tap("Confirm")
wait_for("The server's answer was lost")
tap("back")
wait(1.5)
assert_equal(text_of("capacityText"):match("%d+"), tostring(#server_account().soldiers), "soldiers after a cut answer")
