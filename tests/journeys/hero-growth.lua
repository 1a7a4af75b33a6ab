-- A hero grows: the lock, the information card, a sacrifice with its preview and bar, a star, a skill, and a missing
-- material that leads through its drop guide to the stage where it drops.

local account_check = require("account_check")
local holdings = require("holdings")

local function hero(id) return holdings.unit("heroes", id) end
local function hero_named(mid, star) return holdings.unit_of("heroes", mid, star) end
local function count_of(mid) return holdings.units_of("heroes", mid) end
local function item(mid) return holdings.count(server_account().items, mid) end
local kLeon, kFodder, kHerb = 1, 201, 7

-- The oracle's next star takes a herb that the bag lacks.
prepare{account = "veteran"}
local items = server_account("veteran").items
for _, pair in ipairs(items) do
    if pair[1] == kHerb then pair[2] = 0 end
end
edit_account({items = items}, "veteran")
start{account = "veteran"}
local before = server_account()
local leon = hero_named(kLeon, 3)

tap("altarBtn")
wait(1.5)
shot("list")
tap("Lion Knight")
wait(1.5)
shot("basic")
-- One spelling, as on the towers and the castle.
assert(sees("Defence", {exact = true}) and not sees("Defense"), "the defence is spelled as elsewhere")

-- The lock.
tap("Lock")
wait_for("Unlock")
assert(hero(leon.id).locked)
shot("locked")

-- The information card, which scrolls.
tap(160, 250)
wait_for("The youngest knight of Emberwood")
shot("card")
-- The card's top bar keeps the switch of the upgrade pages, which does nothing here.
tap("switchPage")
wait(1)
assert(sees("The youngest knight of Emberwood") and sees("switchPage"), "the card stays under its switch")
drag(160, 80, 160, 420)
wait(1)
shot("card-scrolled")
-- Another hero chosen in the strip, whose top edge shows above the card, gets a card of its own.
tap(90, 433)
wait_for("She saw the Gloom coming")
assert(not sees("The youngest knight of Emberwood"))
shot("card-other")
tap("back")
wait_gone("She saw the Gloom coming")

-- A hero chosen while the pages turn is the one whose page comes up.
tap(30, 405)
wait(1)
tap("Level Up")
tap(90, 405)
wait(1.5)
assert_equal(text_of("nameText"), "Unicorn Oracle")
shot("chosen-while-turning")
tap("back")
wait(1)

-- The one-star heroes kept for sacrifice, chosen by their star, and a two-star one, which leads the strip, go into
-- the monk; the page says what they bring and cost.
local monk = hero_named(3)
tap("back")
wait(1)
tap("Panda Monk")
wait(1.5)
tap("Level Up")
wait(1.5)
tap("By Stars")
tap("selectStar1")
tap("confirm")
wait(1)
tap(30, 80)
wait(0.5)
local exp, cost = tonumber(text_of("totalExpText")), tonumber(text_of("goldRequiredText"))
assert(exp > 0 and cost > 0, "a preview")
assert(sees("atkText2"), "the attack to come")
shot("sacrifice-preview")
tap("sacrificeButton")
-- The bar fills once for each level.
wait(0.5)
shot("sacrifice-bar")
wait(2.5)
shot("sacrificed")
assert(hero(monk.id).level > monk.level, "the monk levels up")
assert_equal(count_of(kFodder), 1, "fodder left")
assert_equal(server_account().gold, before.gold - cost)
assert_equal(text_of("goldText"), tostring(before.gold - cost))
tap("back")
wait(1)
tap("back")
wait(1)
tap("Lion Knight")
wait(1.5)

-- A star, for the spare knight and materials.
tap("Enhance")
wait(1.5)
shot("enhance")
-- A refusal for want of gold keeps the star and the materials, and the button waits for the page to be built again.
-- (A code that the page does not know leaves the outcome unknown, and says so.)
reply("heroenhance", "heroenhance;32")
tap("enhanceButton")
wait_for("The enhancement failed.")
assert_equal(hero(leon.id).star, 3)
assert_equal(count_of(kLeon), 2, "knights after the refusal")
tap("switchPage")
wait(1.5)
tap("switchPage")
wait(1.5)
-- An answer whose connection breaks three bytes before its end reads like a smaller purse: it is no answer, and
-- the purse never shows the figure that it cut.
local purse = tonumber(text_of("goldText"))
cut_reply("heroenhance", 3)
tap("enhanceButton")
wait(3)
shot("enhanced")
local shown = tonumber(text_of("goldText"))
assert(shown == purse or shown == server_account().gold, "the purse shows " .. tostring(shown) .. ", not a cut figure")
assert_equal(hero(leon.id).star, 4, "the knight's star")
assert_equal(count_of(kLeon), 1, "knights")

-- A skill.
tap("back")
wait(1)
tap("Skills")
wait(1.5)
shot("skill")
local gold = server_account().gold
tap("skillUpButton")
wait(0.5)
shot("skill-upgrading")
wait(1.5)
shot("skill-up")
assert_equal(hero(leon.id).skills[1], 2, "the first skill's level")
assert(server_account().gold < gold)

-- The missing herb of the oracle leads to the stage where it drops.
tap("back")
wait(1)
tap("back")
wait(1)
tap("Unicorn Oracle")
wait(1.5)
tap("Enhance")
wait(1.5)
shot("herb-missing")
assert(sees("ui_lack_resource.png"))
tap("ui_lack_resource.png")
wait_for("Go")
shot("drop-guide")
tap("Go", {near = "Normal1-6"})
wait_for("Grum's Den")
wait(2)
shot("stage")

-- All of it is still there after a restart.
account_check.restart_and_compare()
assert_equal(hero(leon.id).star, 4)
assert(hero(leon.id).locked)
