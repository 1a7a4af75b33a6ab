-- A server that cuts, stalls or garbles its answers leaves nothing untrue on screen: a sign-in that came cut is none,
-- a roster that came cut is loaded again by the home page and the team editor, a mailbox that got no answer says so,
-- an unknown mail title is shown as it came, and a name longer than the game lets one type keeps out of the counters.

-- A sign-in whose reply lost its lists, or whose connection broke before its end, is no sign-in: for a player in the
-- tutorial nothing of it starts, the login scene stays with its message, and the next start goes on with the tutorial.
start{account = "fresh"}
wait_for("GuideTextLayer")
local load = last_reply("loadall")
local user_only = load:sub(1, load:find(":loadhero;", 1, true) - 1)
for _, cut in ipairs({false, true}) do
    relaunch{account = "fresh"}
    wait_until(function() return sent_count("login") > 0 end, 10, "the sign-in")
    settle()
    if cut then cut_reply("loadall", 3) else reply("loadall", user_only) end
    tap("startButton")
    wait_for("The server did not answer.")
    shot(cut and "sign-in-cut" or "sign-in-without-lists")
    wait(3)
    assert(sees("startButton") and not sees("MainScene"), "the login scene stays")
    assert(not probe.guide().guiding, "no tutorial runs on the login scene")
    assert(not sees("Network problem"), "no tutorial was abandoned")
end
tap("startButton")
wait_until(function() return probe.guide().guiding end, 10, "the tutorial after the next start")
wait_for("GuideTextLayer")

-- The account load, its hero list cut inside: the page keeps a background, shows no power and asks for the roster, and
-- so does the team editor.
restart{account = "veteran"}
local whole = last_reply("loadall")
local heroes = whole:find("loadhero;", 1, true)
local soldiers = whole:find(":loadsoldier;", 1, true)
assert(heroes and soldiers, "the load carries the heroes and the soldiers")
relaunch{account = "veteran"}
wait_until(function() return sent_count("login") > 0 end, 10, "the sign-in")
settle()
reply("loadall", whole:sub(1, heroes + 60) .. whole:sub(soldiers))
-- The home page asks for the heroes again at once; this first answer is lost, so the cut team stays meanwhile.
reply("loadhero", nil)
tap("startButton")
wait_for("MainScene")
wait_until(function() return sent_count("loadhero") > 0 end, 5, "the home page asks for the heroes again")
wait(3)
assert(sees("ui_general_full_screen_bg-h.jpg"), "the page has a background without its hero")
assert_equal(text_of("power"), "--", "no power of part of the team")
shot("cut-roster")
local loads = sent_count("loadhero")
tap("deployBtn")
wait_until(function() return sent_count("loadhero") > loads end, 5, "the roster loaded again")
wait(1.5)
assert(sees("Lion Knight", {within = "heroList"}))
local team_power = text_of("powerText")
shot("roster-again")
tap("back")
wait(2)
assert(tonumber(text_of("power")) > 0, "the home page has its team again")
assert_equal(team_power, text_of("power"), "the editor's team, hero included")
assert(not sees("ui_general_full_screen_bg-h.jpg"))
shot("home-again")

-- A mailbox whose answer never comes tells so in its frame, and the next opening loads it again.
restart{account = "veteran"}
reply("loadmail", nil)
tap("mailButton")
wait_for("MailContentPopup")
wait(21)
wait_gone("Network problem", {within = "MessageLayer", timeout = 5})
assert(sees("mailListFailure"), "the inbox says that its list did not come")
shot("mail-stalled")
local mail_loads = sent_count("loadmail")
tap(305, 427)
wait_gone("MailContentPopup")

-- A system mail numbered beyond the text table shows its number, never a text key.
reply("loadmail", string.format("loadmail;0;2;71,0,999,0,%d,0;72,0,1,0,%d,1", now() - 60, now() - 60))
tap("mailButton")
wait_until(function() return sent_count("loadmail") > mail_loads end, 5, "the mailbox loaded again")
wait_for("A gift for you")
assert(sees("999", {exact = true}) and not sees("mailListFailure"))
wait(1)
shot("unknown-title")
tap(305, 427)
wait_gone("MailContentPopup")

-- A name of 64 bytes, which the game's entry would never let through, keeps to its place on the status bar.
edit_account({nickname = string.rep("W", 64)})
restart{account = "veteran"}
wait(1)
local name = find("nickName")
local gold = find("ui_main_gold.png")
assert(name.text:find("…", 1, true), "the long name is cut short")
assert(name.x + name.width / 2 < gold.x - gold.width / 2, "the name ends before the gold counter")
shot("long-name")
edit_account({nickname = "Sir Aldric of the West"})
restart{account = "veteran"}
wait(1)
assert_equal(find("nickName").text, "Sir Aldric of the West")
shot("shrunk-name")
