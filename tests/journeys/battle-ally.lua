-- After a battle with a stranger's hero the player is asked to befriend its owner: asked again after declining, and
-- no more in the run once the request has gone out, even after another account has signed in and out meanwhile.

local board = require("board")
local campaign = require("campaign")

local QUESTION = "Send a friend request?"

-- A veteran without friends, so that every ally is a stranger.
prepare{account = "veteran"}
edit_account({states = {friends = null}}, "veteran")
start{account = "veteran"}
campaign.open("chapter1")

-- The ally's skill glows until a skill is used, and again once it has cooled down.
local function use_the_allys_skill()
    wait_for("assistantTip")
    shot("ally-glow")
    -- Skills wait for the count-down and for enemies to aim at.
    local state = wait_until(function()
        local now = probe.board()
        return now and #now.enemies > 0 and board.ready_skill(0, now) and now
    end, 10, "the ally's skill with enemies in play")
    board.use_skill(board.ready_skill(0, state))
    wait_gone("assistantTip", 5)
    wait_for("assistantTip", 30)
    shot("ally-glow-again")
end

local function win_with_an_ally(first)
    campaign.select("1-Mossy Path")
    tap("fight")
    wait_for("Choose an Ally")
    tap("startBattle")
    wait_until(function() return scene() == "BattleScene" end, 10, "the battle")
    local ally = last_arguments("battlestart"):match("^1;1;1;(%d+)$")
    assert(ally and ally ~= "0", "an ally goes with the battle")
    if first then use_the_allys_skill() end
    play_battle{skills = true}
    wait_for("confirmMenu")
    wait(1) -- The totals count up first.
    tap("confirmMenu")
    return ally
end

local ally = win_with_an_ally(true)
wait_for(QUESTION)
shot("question")
tap("Cancel")
wait_for("6-Grum's Den")
assert_equal(sent_count("friendrequest"), 0)

assert_equal(win_with_an_ally(), ally)
wait_for(QUESTION)
tap("Confirm")
wait_for("6-Grum's Den")
assert_equal(sent_count("friendrequest"), 1)
assert_equal(last_arguments("friendrequest"), ally)

assert_equal(win_with_an_ally(), ally)
wait_for("6-Grum's Den")
wait(2)
assert(not sees(QUESTION), "no second request to the same player")
assert_equal(sent_count("friendrequest"), 1)

-- The question is asked once in a run to each account: after another account has played in between, the veteran is
-- not asked again about the player already sent a request.
local function sign_in_as(name, seen)
    require("way_home").go()
    tap("optionsShowBtn")
    wait_for("ui_circle_button_system")
    tap("ui_circle_button_system")
    tap("ui_login_scene")
    wait_for("startButton")
    set_account(name)
    local logins = sent_count("login")
    tap("Account")
    wait_until(function() return sent_count("login") > logins end, 10, "the sign-in of " .. name)
    settle()
    tap("startButton")
    wait_for(seen)
    settle()
end

sign_in_as("Pip", "Pip")
sign_in_as("veteran", "Aldric")
campaign.open("chapter1")
assert_equal(win_with_an_ally(), ally)
wait_for("6-Grum's Den")
wait(2)
assert(not sees(QUESTION), "the veteran is not asked again after another account's turn")
assert_equal(sent_count("friendrequest"), 1)
