-- A command that changes the account, answered with a code that the game does not know or cut before its end, claims
-- nothing: it says that the answer was lost, the account is asked for again, and once that has come the home page's
-- gold and diamonds are the server's. The cut answers come after the server has carried the command out.

local account_check = require("account_check")
local altar = require("altar")

local function close_popup(name, button)
    if sees(name) then
        tap(button, {within = name})
        wait_gone(name)
    end
end

local cases = {
    {
        command = "buyitem",
        open = function()
            tap("shopBtn")
            tap("goodsTab")
            wait_for("Wild Herb")
            wait(1.5)
        end,
        act = function() tap("boughtBtn", {near = "Wild Herb"}) end,
    },
    {
        command = "summon",
        open = function()
            tap("shopBtn")
            wait_for("summonTab")
            wait(1)
            tap("sparkSummon")
            wait_for("sparkOnce")
            wait(0.5)
        end,
        act = function() tap("sparkOnce") end,
        -- The layer leaves without cards.
        close = function() wait_for("summonTab") end,
    },
    {
        -- The merchant's paid renewal; the offers are asked for again as well.
        command = "loadsecretshop",
        open = function()
            tap("shopBtn")
            tap("merchantTab")
            wait_for("merchantList")
            wait(1.5)
        end,
        act = function() tap("refreshButton") end,
        close = function()
            wait_until(function() return last_arguments("loadsecretshop") == "0" end, 5, "the offers asked for again")
            wait_for("merchantList")
        end,
    },
    {
        command = "heroenhance",
        open = function()
            tap("altarBtn")
            wait(1.5)
            tap("Lion Knight")
            wait(1.5)
            tap("Enhance")
            wait(1.5)
        end,
        act = function() tap("enhanceButton") end,
    },
    {
        command = "sellsoldier",
        open = altar.offer_training_chick,
        act = function() tap("Confirm") end,
    },
    {
        command = "useconsumable",
        open = function()
            tap("bagBtn")
            tap("Supplies")
            wait_for("Gold Sack")
            wait(1)
        end,
        act = function() tap("useBtn", {near = "Gold Sack"}) end,
    },
    {
        command = "upgradegear",
        open = function()
            tap("bagBtn")
            wait_for("Pieces of gear:")
            wait(1)
            tap("upgradeBtn", {near = "Star Wand+0"})
            wait_for("装备强化")
            wait(0.5)
        end,
        act = function() tap("Upgrade", {within = "GearUpgrade"}) end,
    },
    {
        command = "acceptmailitem",
        open = function()
            tap("mailButton")
            wait_for("MailContentPopup")
            wait(1)
            tap("openButton", {near = "A gift for you"})
            wait_for("Welcome to the realm")
            wait(1)
        end,
        act = function() tap("Claim") end,
        close = function()
            close_popup("MailPopup", "Close")
            close_popup("MailContentPopup", "close")
        end,
    },
    {
        command = "getdailytaskreward",
        open = function()
            tap("taskButton")
            wait_for("Score 40/100")
            wait(1)
            tap("chest1")
            wait_for("Opens at a daily score of 30")
            wait(1)
        end,
        act = function() tap("claim") end,
        close = function()
            close_popup("BonusPopup", "close")
            close_popup("DailyTaskPopup", "close")
        end,
    },
    {
        command = "upgradebuilding",
        open = function()
            tap("conquerBtn")
            tap("buildingMenu")
            wait_for("buildingList")
            wait(1)
        end,
        act = function()
            tap(158, 430)
            tap("ui_circle_button_levelup")
            tap("upgradeBtn")
        end,
        close = function()
            -- The upgrade popup went with the tap, and shows nothing of a level that may be stale.
            assert(not sees("TowerUpgradePopup"), "the upgrade popup stays open")
            tap("done")
        end,
    },
}

-- The daily score opens the first chest.
start{account = "veteran", edit = {deedsToday = {clearStage = 3, trainHero = 1, upgradeGear = 1}}}
for _, case in ipairs(cases) do
    for _, damage in ipairs({"unknown code", "cut"}) do
        local what = case.command .. ", " .. damage
        case.open()
        if damage == "cut" then cut_reply(case.command, 3) else reply(case.command, case.command .. ";102") end
        local loadalls = sent_count("loadall")
        case.act()
        wait_for("The server's answer was lost. Your account has been reloaded.", 25)
        wait_until(function() return sent_count("loadall") > loadalls end, 5, what .. ": the account asked for")
        -- Once the words have come in, over whatever the screen shows.
        wait(0.5)
        shot(case.command .. "-" .. damage:gsub(" ", "-"))
        settle()
        wait(1)
        if case.close then case.close() end
        account_check.go_home()
        local account = server_account()
        assert_equal(tonumber(text_of("gold")), account.gold, what .. ": the gold shown")
        assert_equal(tonumber(text_of("crystal")), account.diamonds, what .. ": the diamonds shown")
    end
end
