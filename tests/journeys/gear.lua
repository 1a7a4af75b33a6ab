-- Gear: fragments merged, a piece worn in each of the six slots, a full set, changes, upgrades and sales, and the
-- bag's other pages and the material screen, full and empty. The server's books match the screens after a restart.

local account_check = require("account_check")

local function gear_of(mid)
    for _, gear in ipairs(server_account().gears) do
        if gear.mid == mid then return gear end
    end
end
local stock = require("holdings").count
local function worn_by(hero)
    local worn = {}
    for _, gear in ipairs(server_account().gears) do
        if gear.heroId == hero then worn[#worn + 1] = gear.mid end
    end
    table.sort(worn)
    return table.concat(worn, ",")
end
local function wear(slot, name)
    tap("gearSlot" .. slot)
    wait_for("Choose Gear")
    tap("putOnGear", {near = name})
    wait_gone("Choose Gear")
    wait(0.5)
end

start{account = "veteran"}
local gold = server_account().gold

-- The hero's reminders take turns in the bubble, and each fits on its one line, the merge among them.
local reminders = {}
wait_until(function()
    local shown = texts("HeroBubble")[1]
    if shown and not reminders[shown] then
        reminders[shown] = true
        local words, bubble = find(shown, {within = "HeroBubble"}), find("HeroBubble")
        assert(words.height < 20 and words.y + words.height / 2 <= bubble.y + bubble.height / 2,
               "\"" .. shown .. "\" does not fit its bubble")
    end
    return reminders["Gear can be merged"]
end, 20, "the merge reminder")
shot("reminder")
local hero = server_account().teams[1].heroId

-- Ten pieces of a War Medal make one; the cell shows what is left, and the popup leads to the upgrade.
tap("bagBtn")
wait_for("Pieces of gear:")
wait(1)  -- The bag slides in from the side.
shot("gear-page")
tap("Pieces")
wait_for("War Medal Piece")
wait_for("Not enough pieces")
shot("fragments")
-- A reply cut short changes nothing.
reply("mergegear", "mergegear;0")
tap("mergeBtn", {near = "War Medal Piece"})
wait(2)
assert(sees("12/10") and not sees("New Gear!"))
assert_equal(stock(server_account().fragments, 16), 12, "fragments after the short reply")
wait(2)
tap("mergeBtn", {near = "War Medal Piece"})
wait_for("New Gear!")
wait(1)
shot("merged")
assert_equal(stock(server_account().fragments, 16), 2, "fragments left")
assert(gear_of(16), "the merged medal")
assert(sees("2/10"))
tap("upgradeBtn", {within = "GearMergeResultPopup"})
wait_for("装备强化")
shot("upgrade-panel")
lose_reply("upgradegear")
tap("Upgrade", {within = "GearUpgrade"})
wait_for("The server's answer was lost", 25)
assert(sees("War Medal+0"), "no level without an answer")
wait(2)
tap("Upgrade", {within = "GearUpgrade"})
wait_for("War Medal+2")
wait(1.2)
assert_equal(gear_of(16).level, 2, "medal level: the lost answer's upgrade and this one")
local cost = gold - server_account().gold
assert(cost > 0, "the upgrade cost gold")
tap("back")
wait_gone("装备强化")

-- The other pages, and a piece's information from its picture.
tap("Supplies")
wait_for("Gold Key")
shot("supplies")
tap("Materials")
wait_for("Wild Herb")
wait(1)
shot("materials")
tap("Other")
wait_gone("Wild Herb")
assert(not sees("Gold Key") and not sees("Star Wand+0"), "the other page lists nothing")
shot("other")
tap("Gear", {within = "tabMenu"})
wait_for("Star Wand+0")
wait(1)
tap(33, find("Star Wand+0").y)
wait_for("Starweaver Set")
assert(sees("Spins starlight into spells.") and not sees("Take Off"))
shot("bag-info")
tap("back")
wait_gone("Starweaver Set")

-- The fragment tab's badge stays while a pile is ready, and goes with the last merge, whose piece the active hero
-- is then shown to wear.
tap("Pieces")
wait_for("Signet Piece")
assert(sees_image("ui_main_new_sign.png"), "the badge of the ready signet pieces")
tap("mergeBtn", {near = "Signet Piece"})
wait_for("New Gear!")
wait_until(function() return not sees_image("ui_main_new_sign.png") end, 3, "the badge to go")
wait(1)
shot("no-badge")
-- A small button's caption is drawn in its own size, so its text must be short enough for the 64-point face.
assert(find("Wear It", {exact = true}).width <= 56, "the merge result's caption runs over its button")
tap("Wear It")
wait_for("gearSlot1")
wait(1.5)
assert(sees("Lion Knight LV20"))

-- A piece in each of the six slots, four of them a set.
wear(1, "Lion Blades")
wear(2, "Lion Helm")
wear(3, "Lion Shield")
wear(4, "Lion Boots")
wear(5, "Copper Ring")
wear(6, "Bead Charm")
assert_equal(worn_by(hero), "5,6,11,12,13,14", "worn pieces")
shot("six-slots")

tap("gearSlot2")
wait_for("Lionheart Set")
drag(160, 100, 160, 420)
wait(0.5)
shot("full-set")

-- The piece on show is changed for another from the list.
local function change_to(piece, picture)
    tap("Change")
    wait_for("Choose Gear")
    if picture then shot(picture) end
    tap("putOnGear", {near = piece})
    wait_gone("Choose Gear")
    wait(0.5)
end

-- A change, which takes the helm off, and an upgrade to the most that the gold buys.
change_to("Scout Cap", "gear-list")
assert_equal(worn_by(hero), "2,5,6,11,13,14", "after the change")
tap("gearSlot1")
wait_for("Lionheart Set")
tap("upgradeGear")
wait_for("装备强化")
assert(find("To Max", {exact = true}).width <= 56, "the upgrade's caption runs over its button")
tap("To Max")
wait_for("Lion Blades+30")
wait(1.2)
shot("max-upgrade")
assert_equal(gear_of(11).level, 30, "blades level")
assert(sees("This gear is at its highest level.") and not sees("To Max"))
tap("back")

-- The merged medal takes the charm's place, and then comes off.
tap("gearSlot6")
wait_for("Bead Charm+0")
change_to("War Medal+2")
assert_equal(worn_by(hero), "2,5,11,13,14,16", "after the second change")
tap("gearSlot6")
wait_for("War Medal+2")
tap("Take Off")
wait_gone("War Medal+2")
wait(0.5)
assert_equal(worn_by(hero), "2,5,11,13,14", "after taking off")
shot("taken-off")
tap("back")
wait(1)
tap("back")
wait_for("bagBtn")

-- Selling two unworn pieces.
tap("bagBtn")
wait_for("Pieces of gear:")
wait(1)
-- A worn piece's wearer stands clear of its name.
local badges = find_all("ug_wearer_bg.png")
assert(#badges > 0, "the worn pieces show who wears them")
for _, badge in ipairs(badges) do
    local name = find("gearNameText", {near = {x = badge.x, y = badge.y}})
    assert(name.x + name.width / 2 < badge.x - badge.width / 2, "a wearer covers " .. name.text)
    -- The names come in the light colours of their grades, so they stand on a dark band, not on the light card.
    assert(probe.brightness{x = name.x + name.width / 2 + 2, y = name.y} < 128, name.text .. " stands on a dark band")
end
shot("worn")
tap("sellBtn")
wait_for("Gear picked:")
local before = server_account().gold
wait_for("Lion Helm+0")
wait(1)
tap(200, find("Lion Helm+0").y)
tap(200, find("Iron Dagger+0").y)
wait(0.3)
assert_equal(text_of("sellNumText"), "2")
local price = tonumber(find("priceText", {within = "sellLabels"}).text)
shot("sale")
-- A refusal leaves the selection as it was.
reply("sellgears", "sellgears;63")
tap("sellBtn")
wait(1)
assert_equal(text_of("sellNumText"), "2")
assert(gear_of(12) and gear_of(1), "refused pieces are kept")
tap("sellBtn")
wait_for("Gear sold: 2.")
assert_equal(server_account().gold, before + price, "gold after the sale")
assert(not gear_of(12) and not gear_of(1), "sold pieces are gone")
tap("back")
wait_for("Pieces of gear:")
tap("back")
wait_for("bagBtn")

-- The material screen, full and then empty.
tap("materialsButton")
wait_for("Wild Herb")
-- The cells stand in their places at once.
local function herb_in_place() return find("Wild Herb").x - find("title", {within = "MaterialContent"}).x end
local herb = herb_in_place()
wait(1)
assert_equal(herb_in_place(), herb, "a material cell does not slide")
shot("material-screen")
tap("back")
wait_for("bagBtn")
-- The gold and diamonds on the home page, and the power that the worn and upgraded pieces give the hero on his page,
-- are what the server keeps.
local function figures()
    account_check.go_home()
    local shown = {gold = text_of("gold"), diamonds = text_of("crystal")}
    tap("heroMenu")
    wait_for("gearSlot1")
    wait(1.5)
    shown.power = text_of("powerText")
    account_check.go_home()
    return shown
end
local shown = figures()
assert_equal(tonumber(shown.gold), server_account().gold, "the gold shown")
assert(tonumber(shown.power) > 0, "the hero's power is shown")
restart()
local after = figures()
for _, key in ipairs({"gold", "diamonds", "power"}) do
    assert_equal(after[key], shown[key], key .. " after the restart")
end
edit_account({items = {}, gold = 60})
restart()
assert_equal(text_of("gold"), tostring(server_account().gold), "gold after the restart")
tap("materialsButton")
wait_for("MaterialContent")
wait(0.5)
-- An empty list, and no words in its place.
assert_equal(#find_all("ResourceItem"), 0, "material cells")
assert_equal(#texts("MaterialContent"), 1, "the screen's texts (its title)")
shot("no-materials")
tap("back")
wait_for("bagBtn")

-- What the screens showed is what the server keeps; and 60 gold buys no upgrade.
tap("bagBtn")
wait_for("Pieces of gear:")
assert_equal(text_of("gearNumText"), tostring(#server_account().gears), "pieces after the restart")
wait(1)
tap("upgradeBtn", {near = "Star Wand+0"})
wait_for("装备强化")
local upgrades = sent_count("upgradegear") + sent_count("upgradegearmax")
tap("Upgrade", {within = "GearUpgrade"})
wait_for("Not enough gold.")
tap("To Max")
assert_equal(sent_count("upgradegear") + sent_count("upgradegearmax"), upgrades, "upgrades sent without the gold")
tap("back")
tap("Pieces")
wait_for("War Medal Piece")
wait_for("2/10")
assert(not sees_image("ui_main_new_sign.png"), "no badge after the restart")

-- The home page counts the worn gear in the power, also when the gear arrives after the roster at a restart.
require("account_check").restart_and_compare()

-- A sale that the server carries out but whose answer arrives cut short: the bag shows again what the server keeps.
-- The answer is told as lost, and the account is asked for again.
tap("bagBtn")
wait_for("Pieces of gear:")
tap("sellBtn")
wait_for("Trail Boots+0")
wait(1)
tap(200, find("Trail Boots+0").y)
lose_reply("sellgears", "sellgears;0")
tap("sellBtn")
wait_for("The server's answer was lost")
tap("back")
wait_for("Pieces of gear:")
tap("back")
wait_for("bagBtn")
tap("bagBtn")
wait_for("Pieces of gear:")
wait(1)
assert_equal(text_of("gearNumText"), tostring(#server_account().gears), "pieces after a cut answer")
assert(not sees("Trail Boots+0"), "the piece sold without a whole answer is gone")
tap("back")
wait_for("bagBtn")
