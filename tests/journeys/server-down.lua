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
-- The failed start is over: signing in again loads nothing until the player starts.
local loads = sent_count("loadall")
local logins = sent_count("login")
tap("Account")
wait_until(function() return sent_count("login") > logins end, 10, "the sign-in")
settle()
wait(1)
assert_equal(sent_count("loadall"), loads, "loads after the sign-in")

reply("loadall", "loadall;5")
reply("createuser", "createuser;4")
start_fails_with("code 4")

-- A load that lost its lists is no answer.
reply("loadall", "loaduser;0;1001;Aldric;30")
start_fails_with("The server did not answer")

-- A sign-in answered with an id that names nobody fails like one that got no answer, and the next start signs in again.
for _, uid in ipairs({"-1", "2147483648", ""}) do
    reply("login", "login;0;" .. uid .. ";code")
    tap("Account")
    wait_for("Network problem")
    assert(not sees("LoadingLayer"))
    wait_gone("Network problem")
end
local loads = sent_count("loadall")
reply("login", "login;0;0;code")
tap("startButton")
wait_for("Network problem")
assert_equal(sent_count("loadall"), loads)
wait_gone("Network problem")

tap("startButton")
wait_for("Aldric")

-- A start whose sign-in failed is still wanted: the next sign-in that succeeds carries it on.
tap("optionsShowBtn")
tap("ui_circle_button_system")
tap("ui_login_scene")
wait_for("startButton")
reply("login", "login;0;0;code")
tap("Account")
wait_for("Network problem")
wait_gone("Network problem")
reply("login", "login;0;0;code")
tap("startButton")
wait_for("Network problem")
wait_gone("Network problem")
local waiting = sent_count("loadall")
tap("Account")
wait_until(function() return sent_count("loadall") > waiting end, 10, "the start that waited for a sign-in")
wait_for("Aldric")
wait(1)
shot("start-after-sign-in")
