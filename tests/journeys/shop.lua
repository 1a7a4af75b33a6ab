-- The shop: free and tenfold summons behind the door, goods with a daily limit, energy and room for diamonds, the
-- secret merchant and the VIP privileges; the totals hold after a restart.

local campaign = require("campaign")

local function open_shop()
    tap("shopBtn")
    wait_for("summonTab")
    wait(1)
end

local function stock(list, mid)
    for _, pair in ipairs(list or {}) do
        if pair[1] == mid then return pair[2] end
    end
    return 0
end

local function toast(text)
    wait_for(text)
    wait_gone(text)
end

start{account = "veteran"}
local before = server_account()
open_shop()
wait_for("Free now!")
assert_equal(text_of("gold"), tostring(before.gold), "the shop's gold")
shot("summon-tab")

-- A free single gold summon: the door closes, the key turns, and one card shows.
tap("sparkSummon")
wait_for("sparkOnce")
wait(0.5)
assert(sees("Free", {exact = true}), "the free price")
shot("spark-choice")
tap("sparkOnce")
wait(1.2)
shot("door")
wait_for("summonCards")
wait(1.5)
shot("one-card")
assert_equal(last_arguments("summon"), "1;2")
assert_equal(server_account().gold, before.gold, "a free summon costs no gold")

-- Ten more from the result; a second tap while it runs is ignored.
tap("summonTenAgain")
wait(0.6)
tap(60, 80)
tap(160, 80)
wait_for("summonCards")
wait(2.5)
shot("ten-cards")
assert_equal(sent_count("summon"), 2, "summons sent")
assert_equal(server_account().gold, before.gold - 1800, "the tenfold price")
assert_equal(#server_account().heroes + #server_account().soldiers + 0 >= #before.heroes + #before.soldiers, true)

-- A card opens its own unit, and the way back leads to the cards again.
tap("summonCards", {tag = 1})
wait_for("AltarContent")
wait(1)
shot("card-detail")
tap("back")
wait_for("summonCards")
wait(1)

tap("summonLeave")
wait_gone("summonCards")
wait_for("summonTab")
wait(1)
assert(not sees("Free now!", {near = "sparkSummon"}) or sees("03:59"), "the next free gold summon is hours away")
shot("after-summon")

-- A refused summon and one that is never answered say so and leave the layer; neither pays.
local gold = server_account().gold
reply("summon", "summon;102")
tap("sparkSummon")
wait_for("sparkOnce")
wait(0.5)
tap("sparkOnce")
wait_for("The summon failed. Nothing was paid.")
wait_for("summonTab")
assert(not sees("summonCards"), "no cards after a refusal")
reply("summon", nil)
tap("diamondSummon")
wait_for("diamondOnce")
wait(0.5)
tap("diamondOnce")
wait(5)
assert(sees_image("anim_summon_door_left.png"), "the door waits for the answer")
wait_for("Network problem. Please try again.", 25)
wait_gone("anim_summon_door_left.png")
shot("summon-timeout")
assert_equal(server_account().gold, gold, "nothing paid")

-- Goods with a daily limit.
tap("goodsTab")
wait_for("goodsList")
wait(1.5)
shot("goods")
wait_for("2 left today")
local diamonds = server_account().diamonds
tap("boughtBtn", {near = "Skill Scroll"})
toast("You bought Skill Scroll!")
wait_for("1 left today")
tap("boughtBtn", {near = "Skill Scroll"})
toast("You bought Skill Scroll!")
wait_for("0 left today")
shot("goods-limit")
assert_equal(server_account().diamonds, diamonds - 50, "two scrolls")
assert_equal(stock(server_account().items, 8), stock(before.items, 8) + 2, "the scrolls")

-- Energy and room.
local account = server_account()
tap("energyButton")
wait_for("Buy this for")
tap("Confirm")
toast("Energy refilled")
tap("energyButton")
wait_for("Your energy is already full.")
tap("heroesButton")
wait_for("Buy this for 50 diamonds?")
tap("Confirm")
toast("room for")
tap("friendsButton")
wait_for("Buy this for 30 diamonds?")
tap("Confirm")
wait_for("more friends")
shot("purchases")
local after = server_account()
assert_equal(after.diamonds, account.diamonds - 50 - 50 - 30, "energy and room")
assert_equal(after.deedsEver.expandHeroes, (account.deedsEver.expandHeroes or 0) + 1)
assert_equal(after.deedsEver.expandFriends, (account.deedsEver.expandFriends or 0) + 1)

-- The secret merchant, kept open by the VIP level.
tap("merchantTab")
wait_for("merchantList")
wait(1.5)
shot("merchant")
diamonds = server_account().diamonds
tap("refreshButton")
wait(1)
assert_equal(server_account().diamonds, diamonds - 20, "the renewal")
tap("boughtBtn", {within = "merchantList"})
wait_for("You bought")
shot("merchant-bought")

-- The VIP privileges.
tap("vipButton")
wait_for("VIP Privileges")
wait(1.5)
shot("vip")
tap("close")
wait(1)

-- After a restart the shop shows what the server holds.
local held = server_account()
restart()
open_shop()
assert_equal(text_of("gold"), tostring(held.gold), "gold after the restart")
assert_equal(text_of("diamond"), tostring(held.diamonds), "diamonds after the restart")
tap("goodsTab")
wait_for("goodsList")
wait(1.5)
assert(sees("0 left today"), "the day's purchases are remembered")
shot("goods-restart")

-- Without the VIP level the merchant comes after a campaign victory, and stays an hour.
tap("back")
wait_for("campaignBtn")
edit_account({vip = 0})
restart()
open_shop()
assert(not sees("merchantTab"), "no merchant before he comes")
tap("back")
wait_for("campaignBtn")
campaign.open("chapter1")
wait(1)
tap("6-Grum's Den")
wait_for("fight")
tap("fight")
tap("startBattle")
play_battle{skills = true}
wait(2)
tap("confirmMenu")
if poll(function() return sees("Send a friend request?") end, 3) then tap("Cancel") end
wait_for("See his wares")
wait(1)
shot("merchant-invitation")
tap("See his wares")
wait_for("merchantList")
wait(1.5)
wait_for("Leaves in 00:59")
shot("merchant-visit")
assert_equal(last_arguments("loadsecretshop"), "0")
local held = server_account()
tap("boughtBtn", {within = "merchantList"})
wait_for("You bought")
local bought = server_account()
assert(bought.gold < held.gold or bought.diamonds < held.diamonds, "the merchant was paid")
restart()
open_shop()
assert_equal(text_of("gold"), tostring(bought.gold), "gold after the visit")
assert_equal(text_of("diamond"), tostring(bought.diamonds), "diamonds after the visit")
