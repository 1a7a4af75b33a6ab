-- A command that changes the account, answered with a code that the game does not know or cut before its end, claims
-- nothing: it says that the answer was lost, the account is asked for again, and once that has come the home page's
-- gold and diamonds are the server's. The cut answers come after the server has carried the command out.

local account_check = require("account_check")

local cases = {
    {
        command = "buyitem",
        open = function()
            tap("shopBtn")
            tap("goodsTab")
            wait_for("Skill Scroll")
            wait(1.5)
        end,
        act = function()
            -- The last goods are brought up from under the list's edge.
            drag(160, 150, 160, 300)
            tap("boughtBtn", {near = "Skill Scroll"})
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
        close = function() tap("done") end,
    },
}

start{account = "veteran"}
for _, case in ipairs(cases) do
    for _, damage in ipairs({"unknown code", "cut"}) do
        local what = case.command .. ", " .. damage
        case.open()
        if damage == "cut" then cut_reply(case.command, 3) else reply(case.command, case.command .. ";102") end
        local loadalls = sent_count("loadall")
        case.act()
        wait_for("The server's answer was lost. Your account has been reloaded.", 25)
        wait_until(function() return sent_count("loadall") > loadalls end, 5, what .. ": the account asked for")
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
