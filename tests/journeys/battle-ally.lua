-- After a battle with a stranger's hero the player is asked to befriend its owner: asked again after declining, and
-- no more once the request has gone out.

local campaign = require("campaign")

local QUESTION = "Send a friend request?"

-- A veteran without friends, so that every ally is a stranger.
prepare{account = "veteran"}
edit_account({states = {friends = null}}, "veteran")
start{account = "veteran"}
campaign.open("chapter1")

local function win_with_an_ally()
    campaign.select("1-Mossy Path")
    tap("fight")
    wait_for("Choose an Ally")
    tap("startBattle")
    wait_until(function() return scene() == "BattleScene" end, 10, "the battle")
    local ally = last_arguments("battlestart"):match("^1;1;1;(%d+)$")
    assert(ally and ally ~= "0", "an ally goes with the battle")
    play_battle{skills = true}
    wait_for("confirmMenu")
    wait(1) -- The totals count up first.
    tap("confirmMenu")
    return ally
end

local ally = win_with_an_ally()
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
