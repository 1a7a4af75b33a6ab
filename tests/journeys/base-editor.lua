-- The base editor: nothing built before the base comes; a tower dragged in and built, two swapped, the castle upgraded
-- to open places, a tower recycled, a gem set (and one too dear refused) and the defence team chosen; the hub shows
-- the new layout, also after a restart.

local function base() return server_account().states.base end
local function tower_at(place)
    for _, building in ipairs(base().buildings) do
        if building.place == place then return building end
    end
end
-- A tower stands at cell point + (35, 270) and is touched a little above its foot.
local function spot(place) return 35 + 41 * (place % 7), 290 + 41 * math.floor(place / 7) end

-- The veteran's second team: the unicorn and the four soldiers that joined with it.
local function second_team(account)
    for _, hero in ipairs(account.heroes) do
        if hero.mid == 9 then return {heroId = hero.id, soldierIds = {hero.id + 1, hero.id + 2, hero.id + 3, hero.id + 4}} end
    end
end

prepare{account = "veteran"}
local teams = server_account("veteran").teams
teams[2] = second_team(server_account("veteran"))
edit_account({teams = teams}, "veteran")
-- The castle's defence team is one that no team slot holds.
edit_account({states = {base = {defendTeam = 0}}}, "veteran")
start{account = "veteran"}
local ask_for_team = "Tap to choose a defence team"

-- While the base has not come, nothing can be built and leaving hands nothing back.
reply("loadpvpinfo", "loadpvpinfo;5")
tap("conquerBtn")
wait_for("buildingMenu")
reply("loadpvpinfo", "loadpvpinfo;5")
tap("buildingMenu")
wait_for("buildingList")
wait(1)
tap("card2")
local x, y = spot(2)
tap(x, y)
wait(0.5)
assert(not sees("Build this tower"), "no place without a castle")
tap("done")
wait_gone("buildingList")
assert(not sees("castle"))

-- A short answer changes nothing either; a whole one draws the base.
tap("backHome")
reply("loadpvpinfo", "loadpvpinfo;0;0;0;1;5;2,1,3;3,2,3,3,0")
tap("conquerBtn")
wait_for("buildingMenu")
wait(0.5)
assert(not sees("castle"), "a cut reply draws nothing")
tap("backHome")
tap("conquerBtn")
wait_for("castle")
wait(1)
shot("hub")
local stores = server_account()

tap("buildingMenu")
wait_for("buildingList")
wait(1)
assert(sees(ask_for_team), "the castle asks for a defence team")
shot("editor")

-- An arrow tower dragged out of the list onto place 2.
x, y = spot(2)
local card_x, card_y = position_of("card2")
drag(card_x, card_y, x, y - 10)
wait_for("Build this tower for 500 gold?")
shot("build-question")
tap("Confirm")
wait_for("The tower is built.")
assert_equal(tower_at(2).mid, 2, "the new tower")
-- The question named the whole price.
local paid = server_account()
assert_equal(paid.gold, stores.gold - 500, "gold after building")
assert_equal(paid.wood, stores.wood, "wood after building")
assert_equal(paid.stone, stores.stone, "stone after building")
shot("built")

-- The arrow tower on place 3 dropped on the cannon tower on place 9: they swap.
local arrow, cannon = tower_at(3).id, tower_at(9).id
local from_x, from_y = spot(3)
local to_x, to_y = spot(9)
drag(from_x, from_y, to_x, to_y + 10)
wait_until(function() return tower_at(3) and tower_at(3).id == cannon end, 5, "the swap")
assert_equal(tower_at(9).id, arrow, "the arrow tower's new place")
assert_equal(sent_count("savebuildings"), 1)

-- A drag that the game's going to the background breaks off leaves the tower on its place.
local resting = find("tower9")
press(spot(9))
move_to(200, 360, 0.3)
background()
foreground()
release()
wait(0.5)
local back = find("tower9")
assert(back and back.x == resting.x and back.y == resting.y, "the tower back on its place")
assert_equal(tower_at(9).id, arrow, "the tower's place on the server")

-- A card dragged out while another is chosen for tapping ends the tapping: the towers take touches again.
tap("card3")
wait(0.5)
card_x, card_y = position_of("card2")
drag(card_x, card_y, 160, 440)
wait_for("Towers can only stand on the build places.")
tap(spot(9))
wait_for("ui_circle_button_recycle")
wait(0.5)
shot("tower-menu")

-- A tower's details have no team column: only the castle's defence team adds to its values.
tap("ui_circle_button_view")
wait_for("luHp1")
wait(0.5)
assert(not sees("luHpLabel2") and not sees("luHp2"), "a tower shows no team column")
shot("tower-details")
tap("cancelBtn")
wait_gone("luHp1")

-- The castle to level 4, which opens places 0, 6, 15 and 19. Its reply brings the diamonds down to 50.
edit_account({diamonds = 50})
local locked = #find_all("uc_ground_locked.png", {within = "PvPBuildingLayer"})
tap(158, 430)
tap("ui_circle_button_levelup")
wait_for("upgradeBtn")
shot("castle-upgrade")
tap("upgradeBtn")
wait_until(function() return base().buildings[1].level == 4 end, 5, "the castle's upgrade")
wait(1.5)
assert_equal(#find_all("uc_ground_locked.png", {within = "PvPBuildingLayer"}), locked - 4, "locked places")
assert(sees(ask_for_team), "the upgraded castle, which no hero defends, still asks for a defence team")
shot("castle-upgraded")

-- The frost tower recycled.
tap(spot(11))
tap("ui_circle_button_recycle")
wait_for("recycleBtn")
shot("recycle")
tap("recycleBtn")
wait_for("The tower is recycled.")
assert(tower_at(11) == nil, "the frost tower is gone")
-- While it crumbles it takes no more touches.
wait_gone("recycleBtn")
tap(spot(11))
assert(not sees("ui_circle_button_recycle"), "no menu on a tower being recycled")

-- A ruby in the gem tower.
wait(1)
tap(spot(10))
tap("ui_circle_button_embed")
wait_for("gemList")
wait(1)
shot("gems")
tap("gem1")
wait_for("changeBtn")
tap("changeBtn")
wait_for("The gem is set.")
assert_equal(tower_at(10).gem, 1, "the gem, which costs no diamonds")
wait(1.5)

-- An emerald costs 80 diamonds, which the player lacks: nothing is sent.
tap("gem3")
wait_for("changeBtn")
tap("changeBtn")
wait_for("You do not have enough diamonds.")
assert_equal(sent_count("setgem"), 1)
wait(1.5)
tap("ui_return")
wait_for("buildingList")

-- The second team defends the castle.
tap(158, 430)
tap("ui_circle_button_stay")
wait_for("teamBox")
wait(1)
swipe(200, 150, 110, 150)
wait(1)
shot("defence-team")
for _, line in ipairs(log_lines()) do
    assert(not line:find("no text for the key", 1, true), line .. ", in the defence team's castle")
end
tap("ui_complete")
wait_for("A new team defends your castle.")
assert_equal(base().defendTeam, 2, "the defence team")
assert(not sees(ask_for_team), "a defended castle asks for nothing")

-- Back in the hub, and after a restart.
tap("done")
wait_for("reportMenu")
wait(1)
assert(sees("tower2") and sees("tower3") and sees("tower9") and not sees("tower11"))
shot("hub-after")
restart()
tap("conquerBtn")
wait_for("castle")
wait(1)
assert(sees("tower2") and sees("tower3") and sees("tower9") and not sees("tower11"))
shot("hub-restarted")
