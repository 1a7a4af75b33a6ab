-- Whatever goes wrong while the account loads, the player is told, gets the menu back and can try again.

local function start_fails_with(message)
    tap("startButton")
    wait_for(message, 25)
    assert(not sees("LoadingLayer") and scene() ~= "MainScene")
    wait_gone(message)
end

launch{account = "veteran"}
wait_until(function() return sent_count("login") > 0 end, 10, "the sign-in")
settle()

stop_server()
tap("startButton")
wait(19)
assert(sees("LoadingLayer"))
wait_for("The server did not answer", 3)
assert(not sees("LoadingLayer"))
wait(0.5)
shot("time-out")
wait_gone("The server did not answer")
start_server()

reply("authorize", "authorize;3")
reply("authorize", "authorize;3")
start_fails_with("code 3")
assert_equal(sent_count("authorize"), 2)

reply("loadall", "loadall;5")
reply("createuser", "createuser;4")
start_fails_with("code 4")

reply("loadall", "loaduser;0;1001;Aldric;30")
start_fails_with("Network problem")

tap("startButton")
wait_for("Aldric")
