-- From the login menu to the home page: a new player, a veteran on the second server, and a change of account.

launch{account = "fresh"}
wait_for("Greenvale")
shot("menu")
tap("startButton")
wait_for("LoadingLayer")
shot("loading")
wait_until(function() return scene() == "MainScene" end, 10, "the home scene")
assert_equal(sent_count("createuser"), 1)
assert_equal(sent_count("loadall"), 2)
assert_equal(server_account().nickname, "Wanderer")

relaunch{account = "veteran"}
tap("serverButton")
wait_for("Choose a server")
shot("servers")
tap(160, 420)
wait_gone("Choose a server")
assert(sees("Greenvale"), "a tap beside the list keeps the choice")
tap("serverButton")
tap("Frostpeak")
tap("startButton")
wait_for("Aldric")
assert_equal(sent_count("authorize"), 1)
assert(server_account().devices["2"] and not server_account().devices["1"])
for slot = 0, 3 do wait_for("soldierPortrait" .. slot) end
wait(6)
shot("home")

local function energy() return tonumber(text_of("energy"):match("%d+")) end
local before = energy()
advance_time(2 * 300)
wait(1)
assert_equal(energy(), before + 2)
assert_equal(energy(), server_account().energy)
assert(text_of("energyRecover"):match("^0%d:%d%d$"))

tap("optionsShowBtn")
wait_for("ui_circle_button_system")
wait(0.5)
shot("more")

-- Back to the login and in as somebody else: nothing of the first account stays on the home page.
tap("ui_circle_button_system")
tap("ui_login_scene")
wait_for("startButton")
set_account("Pip")
local logins = sent_count("login")
tap("Account")
wait_until(function() return sent_count("login") > logins end, 10, "the second sign-in")
settle()
tap("startButton")
wait_for("Pip")
wait(1)
assert_equal(text_of("gold"), tostring(server_account("Pip").gold))
assert(not sees("Aldric") and not sees("500000"), "the veteran's name and gold are gone")
shot("another-account")
set_account("veteran")

relaunch{size = "720x1280"}
wait_for("Frostpeak")
shot("menu-tall")
sign_in()
wait(1)
shot("home-tall")
