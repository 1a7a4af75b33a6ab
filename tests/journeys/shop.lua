-- The shop: free and tenfold summons behind the door, goods with a daily limit, energy and room for diamonds, the
-- secret merchant and the VIP privileges; the totals hold after a restart.

local campaign = require("campaign")

local function open_shop()
    tap("shopBtn")
    wait_for("summonTab")
    wait(1)
end

local stock = require("holdings").count

-- The kinds of a summon's records ("kind,id,amount,star"), as the server numbers them.
local kind = {hero = 0, soldier = 1, item = 2, soul = 3}

-- How many of each kind a "summon" reply drew, and how many in all.
local function drawn_kinds(reply)
    local counts = {[kind.hero] = 0, [kind.soldier] = 0, [kind.item] = 0, [kind.soul] = 0, total = 0}
    local field = 0
    for text in (reply .. ";"):gmatch("([^;]*);") do
        field = field + 1
        if field > 5 then  -- After the command, the code, the gold, the diamonds and the count.
            local drawn = tonumber(text:match("^(%d+),"))
            counts[drawn] = counts[drawn] + 1
            counts.total = counts.total + 1
        end
    end
    return counts
end

-- All that a list of {id, count} pairs holds.
local function total(list)
    local sum = 0
    for _, pair in ipairs(list) do sum = sum + pair[2] end
    return sum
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
local hint = find("Diamonds: more heroes!")
assert(hint and hint.x + hint.width / 2 <= 320, "the summons' hint runs off the window")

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

-- Ten more from the result; a second tap, or leaving, while it runs is ignored.
local before_ten = server_account()
tap("summonTenAgain")
wait(0.6)
tap(60, 80)
tap(160, 80)
tap(260, 80)
wait_for("summonCards")
assert(sees_image("anim_summon_door_left.png"), "the summon stays while it runs")
wait(2.5)
shot("ten-cards")
assert_equal(sent_count("summon"), 2, "summons sent")
assert_equal(server_account().gold, before.gold - 1800, "the tenfold price")
-- Each of the ten cards is in the account: a unit of its own, or one more of a material or a soul.
local drawn = drawn_kinds(last_reply("summon"))
local after_ten = server_account()
assert_equal(drawn.total, 10, "cards drawn")
assert_equal(#after_ten.heroes, #before_ten.heroes + drawn[kind.hero], "heroes summoned")
assert_equal(#after_ten.soldiers, #before_ten.soldiers + drawn[kind.soldier], "soldiers summoned")
assert_equal(total(after_ten.items) + total(after_ten.souls),
             total(before_ten.items) + total(before_ten.souls) + drawn[kind.item] + drawn[kind.soul],
             "materials and souls summoned")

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
-- The gold summon counts down to its next free draw, while the diamond one is still free.
assert(find("03:59", {near = "sparkSummon"}), "the next free gold summon is hours away")
local free = find_all("Free now!")
assert_equal(#free, 1, "free summons")
local function distance(a, b) return math.abs(a.x - b.x) + math.abs(a.y - b.y) end
assert(distance(free[1], find("diamondSummon")) < distance(free[1], find("sparkSummon")), "the diamond summon is free")
shot("after-summon")

-- The free diamond summon, then the diamond price is back.
local held = server_account()
tap("diamondSummon")
wait_for("diamondOnce")
wait(0.5)
assert(sees("Free", {exact = true}), "the free diamond price")
tap("diamondOnce")
wait_for("summonCards")
wait(1.5)
shot("diamond-card")
assert_equal(last_arguments("summon"), "1;1")
assert_equal(server_account().diamonds, held.diamonds, "a free summon costs no diamonds")
tap("summonLeave")
wait_gone("summonCards")
tap("diamondSummon")
wait_for("diamondOnce")
wait(0.5)
assert(sees("280", {exact = true}) and not sees("Free", {exact = true}), "the diamond price")
tap("close")
wait_gone("diamondOnce")

-- A refused summon says so and leaves the layer; one that is answered with a code that the game does not know, or
-- never answered, claims nothing. None pays here.
local gold = server_account().gold
local function summon_once(currency)
    tap(currency .. "Summon")
    wait_for(currency .. "Once")
    wait(0.5)
    tap(currency .. "Once")
end
reply("summon", "summon;32")
summon_once("spark")
wait_for("The summon failed. Nothing was paid.")
wait_for("summonTab")
assert(not sees("summonCards"), "no cards after a refusal")
reply("summon", "summon;102")
summon_once("spark")
wait_for("The server's answer was lost. Your account has been reloaded.")
wait_for("summonTab")
assert(not sees("summonCards") and not sees("Nothing was paid"), "no claim on an unknown code")
reply("summon", nil)
summon_once("diamond")
wait(5)
assert(sees_image("anim_summon_door_left.png"), "the door waits for the answer")
wait_for("The server's answer was lost. Your account has been reloaded.", 25)
wait_gone("anim_summon_door_left.png")
shot("summon-timeout")
assert_equal(server_account().gold, gold, "nothing paid")

-- A ten summon whose answer is cut inside its fourth draw, after the server has drawn all ten: no card, no picture of
-- a draw that did not come, and the roster is loaded again before the home page shows it.
local heroes_before = #server_account().heroes
local loadalls = sent_count("loadall")
lose_reply("summon", "summon;0;1;2;10;0,9,1,2;1,1,1,3;2,5,1,0;0,1")
tap("sparkSummon")
wait_for("sparkTen")
wait(0.5)
tap("sparkTen")
wait_for("The server's answer was lost. Your account has been reloaded.")
wait_for("summonTab")
shot("summon-cut")
assert(not sees("summonCards"), "no cards from a cut answer")
for _, text in ipairs(texts()) do assert(not text:find(".png", 1, true), "a file name on screen: " .. text) end
assert(#server_account().heroes >= heroes_before, "the server summoned")
-- The whole account is asked for again, so the gold that the cut answer never told comes right on the status bar.
assert(server_account().gold ~= gold, "the server took the price")
wait_until(function() return text_of("gold") == tostring(server_account().gold) end, 5, "the status bar's gold")
assert_equal(sent_count("loadall"), loadalls + 1, "one reload of the account")
tap("back")
wait_for("campaignBtn")
assert_equal(text_of("gold"), tostring(server_account().gold), "the home page's gold")
open_shop()

-- Goods with a daily limit.
tap("goodsTab")
wait_for("goodsList")
wait(1.5)
shot("goods")
wait_for("2 left today")
-- A purchase answered with a code that the game does not know may have been paid: it says so, and no invitation
-- to try again.
reply("buyitem", "buyitem;102")
-- The last goods are brought up from under the list's edge.
drag(160, 150, 160, 300)
tap("boughtBtn", {near = "Skill Scroll"})
wait_for("The server's answer was lost. Your account has been reloaded.")
assert(not sees("Please try again") and sees("2 left today"))
wait(0.5)
shot("goods-unknown")
wait_gone("The server's answer was lost.")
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
held = server_account()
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
-- His visit is due at once; he is otherwise days away.
edit_account({vip = 0, states = {merchant = {nextVisit = 1}}})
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
wait_for("Browse")
wait(1)
shot("merchant-invitation")
tap("Browse")
wait_for("merchantList")
wait(1.5)
wait_for("Leaves in 00:59")
shot("merchant-visit")
assert_equal(last_arguments("loadsecretshop"), "0")
held = server_account()
tap("boughtBtn", {within = "merchantList"})
wait_for("You bought")
local bought = server_account()
assert(bought.gold < held.gold or bought.diamonds < held.diamonds, "the merchant was paid")
restart()
open_shop()
assert_equal(text_of("gold"), tostring(bought.gold), "gold after the visit")
assert_equal(text_of("diamond"), tostring(bought.diamonds), "diamonds after the visit")

-- Too little gold for ten: the shortage is told, nothing is sent, and every way out leaves the summon.
local sent = sent_count("summon")
edit_account({gold = 150})
restart()
open_shop()
tap("sparkSummon")
wait_for("sparkTen")
wait(0.5)
tap("sparkTen")
wait_for("You do not have enough gold for this summon.")
shot("summon-short")
tap("Confirm")
wait_gone("You do not have enough gold for this summon.")
wait(0.5)
assert(not sees_image("anim_summon_door_left.png"), "the summon has left")
assert_equal(sent_count("summon"), sent, "nothing sent")
