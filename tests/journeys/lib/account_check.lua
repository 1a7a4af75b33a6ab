-- Checks that what the home page showed of the account comes back the same after a restart.

local account_check = {}

local function figures()
    wait_for("deployBtn")
    wait(0.5)
    local account = server_account()
    return {gold = text_of("gold"), diamonds = text_of("crystal"), power = text_of("power"),
            heroes = #account.heroes, soldiers = #account.soldiers}
end

-- From any screen of the home scene: back, as often as it takes, to the home page.
function account_check.go_home()
    for _ = 1, 6 do
        if sees("deployBtn") then return end
        if sees("backHome") then tap("backHome") else tap("back") end
        wait(1)
    end
    wait_for("deployBtn")
end

-- Goes home, notes the gold, diamonds and power shown there and the units the server holds, restarts, and compares.
function account_check.restart_and_compare()
    account_check.go_home()
    local shown = figures()
    assert_equal(tonumber(shown.gold), server_account().gold, "the gold shown")
    assert_equal(tonumber(shown.diamonds), server_account().diamonds, "the diamonds shown")
    restart()
    local after = figures()
    for _, key in ipairs({"gold", "diamonds", "power", "heroes", "soldiers"}) do
        assert_equal(after[key], shown[key], key .. " after the restart")
    end
end

return account_check
