-- The mailbox and the options: a letter's body over HTTP and its claim, a reply, deletion; the sound switches across
-- a restart, feedback, the player's information and the way back to the login.

local function open_mail()
    tap("mailButton")
    wait_for("MailContentPopup")
    wait(1)
end

local function mails() return server_account().states.mail.mails end

-- Stacks are kept as pairs of mid and amount.
local function consumable(mid)
    for _, pair in ipairs(server_account().consumables) do
        if pair[1] == mid then return pair[2] end
    end
    return 0
end

start{account = "veteran"}
open_mail()
wait_for("A gift for you")
assert(sees("Pip") and sees("Arena season rewards") and sees("Maintenance notice"))
-- A player's mail shows the sender's hero with its corner at (8, 5) of the row, whose Open button is centred on
-- (158, 20).
local face, open = find("avatar", {near = "Pip"}), find("openButton", {near = "Pip"})
local left, bottom = face.x - face.width / 2, face.y - face.height / 2
assert(math.abs(left - (open.x - 150)) <= 0.5 and math.abs(bottom - (open.y - 15)) <= 0.5,
    "the sender's hero is not at the row's corner")
shot("inbox")

-- The welcome letter: its body comes from the web page, its gold and apples with the claim.
local gold = server_account().gold
local apples = consumable(1)
tap("openButton", {near = "A gift for you"})
wait_for("Welcome to the realm")
wait(1)
shot("letter")
tap("Claim")
wait_for("Attachments claimed!")
assert_equal(server_account().gold, gold + 1000)
assert_equal(consumable(1), apples + 2)
wait(1)
tap("Claimed")
wait(1)
assert_equal(sent_count("acceptmailitem"), 1, "a claimed letter cannot be claimed again")
tap("Close", {within = "MailPopup"})
wait_gone("MailPopup")

-- A claim that fails is not announced, keeps the letter unclaimed and its button disabled until the letter is opened
-- again. An answer that came tells the letter's row, which shows the letter as read; a lost one does not. A code that
-- the reader does not know and a lost answer may hide a claim that the server made: the account is asked for again.
local function unclaimed_icons() return #find_all("ui_mail_icon.png", {within = "MailContentPopup"}) end
for _, case in ipairs({
    {answer = "acceptmailitem;46", says = "There is nothing to claim.", told = true},  -- The server's own words.
    {answer = "acceptmailitem;987", says = "The server's answer was lost.", told = true, reloads = true},
    {answer = "acceptmailitem;0", cut = true, says = "The server's answer was lost.", reloads = true},
}) do
    tap("openButton", {near = "Arena season rewards"})
    wait_for("spoils")
    wait(1)
    local icons, loadalls = unclaimed_icons(), sent_count("loadall")
    reply("acceptmailitem", case.answer, {cut = case.cut})
    tap("Claim")
    wait_for(case.says)
    wait(1)
    assert(not sees("Attachments claimed!") and not sees("Claimed"), case.answer .. ": a failed claim shows as claimed")
    assert(not find("Claim", {exact = true, within = "MailPopup"}).enabled, case.answer .. ": the claim stays enabled")
    assert_equal(unclaimed_icons(), case.told and icons - 1 or icons, case.answer .. ": the unclaimed icons in the list")
    assert_equal(sent_count("loadall") > loadalls, case.reloads or false, case.answer .. ": the account asked for")
    tap("Close", {within = "MailPopup"})
    wait_gone("MailPopup")
    wait(1)
    assert(sees("Arena season rewards"))
    if case.told then
        -- The row is told once: a new list shows the letter unclaimed again.
        tap("close", {within = "MailContentPopup"})
        wait_gone("MailContentPopup")
        open_mail()
    end
end
-- A claimed season letter leaves the list.
tap("openButton", {near = "Arena season rewards"})
wait_for("spoils")
wait(1)
tap("Claim")
wait_for("Attachments claimed!")
tap("Close", {within = "MailPopup"})
wait_gone("Arena season rewards")
wait(1)

-- Pip's message is answered, and the reader comes back after the composer.
tap("openButton", {near = "Pip"})
wait_for("trial tower together")
wait(1)
tap("Reply")
wait_for("SendMessagePopup")
tap("messageField")
enter("Gladly, Pip; see you there!")
wait(1)
tap("Send", {within = "SendMessagePopup"})
wait_for("Message sent!")
wait_for("trial tower together")
local answer = server_account("Pip").states.mail.mails[1]
assert_equal(answer.text, "Gladlyx44 Pipx59 see you there!")
assert_equal(answer.senderUid, server_account().uid)
wait(1)
tap("Close", {within = "MailPopup"})
wait_gone("MailPopup")

-- A letter whose page is missing shows no body, keeps none, and asks again next time.
local stored = mails()
for _, mail in ipairs(stored) do
    if mail.title == "2" then mail.text = "no such letter" end
end
edit_account({states = {mail = {mails = stored}}})
tap("close")
wait_gone("MailContentPopup")
open_mail()
for _ = 1, 2 do
    tap("openButton", {near = "Maintenance notice"})
    wait_for("MailPopup")
    wait(1)
    assert_equal(text_of("mailText"), "", "a missing page leaves the letter empty")
    assert(not sees("Not Found") and not sees("404"))
    tap("Close", {within = "MailPopup"})
    wait_gone("MailPopup")
end
assert_equal(last_arguments("openmail"), tostring(stored[#stored].id))

-- Deleting asks first.
tap("deleteButton", {near = "Maintenance notice"})
wait_for("Delete this mail?")
tap("Confirm")
wait_for("Mail deleted.")
wait_gone("Maintenance notice")
local count = #mails()
tap("close")
wait_gone("MailContentPopup")

restart()
open_mail()
wait_for("A gift for you")
assert(not sees("Maintenance notice") and not sees("Arena season rewards"))
assert_equal(#mails(), count)
assert_equal(server_account().gold, gold + 1500, "gold after a restart")
assert(sees(tostring(gold + 1500)), "the status bar shows the same gold")
tap("openButton", {near = "A gift for you"})
wait_for("Welcome to the realm")
wait(1)
local claims = sent_count("acceptmailitem")
tap("Claimed")
wait(1)
assert_equal(sent_count("acceptmailitem"), claims, "the claim is remembered")
tap("Close", {within = "MailPopup"})
wait_gone("MailPopup")
tap("close")
wait_gone("MailContentPopup")

-- The player's information.
tap("infoBtn")
wait_for("UserPopup")
wait(1)
assert(sees("Aldric") and sees(tostring(gold + 1500)) and sees("LV30"))
shot("player")
tap("closeBtn")
wait_gone("UserPopup")

-- Both sound switches, which a restart keeps.
local function open_options()
    tap("optionsShowBtn")
    tap("ui_circle_button_system")
    wait_for("OptionsPopup")
    wait(1)
end
open_options()
assert(sees("Your ID: " .. server_account().uid))
shot("options")

-- The bulletin is the news page of the web server, which the host shows in the user's browser.
tap("ui_bulletin")
wait_until(function()
    for _, line in ipairs(log_lines()) do
        if line:find("shows the web page http://127.0.0.1:%d+/php/system_news.php") then return true end
    end
end, 3, "the bulletin's page")
tap("ui_music")
wait(1)
tap("ui_sound")
wait(1)
assert_equal(setting("QOVRBackgroundMusicEnabled"), "false")
assert_equal(setting("QOVRSoundEffectEnabled"), "false")
tap("ui_return")
wait_gone("OptionsPopup")
restart()
open_options()
assert_equal(#find_all("Off"), 2, "both switches are still off")
tap("ui_music")
wait(1)
assert_equal(setting("QOVRBackgroundMusicEnabled"), "true")

-- Feedback: an empty form is refused, a failed request keeps the form, and a whole one arrives as it was typed.
tap("ui_feedback")
wait_for("feedbackField")
wait(1)
local send, back = find("sendFeedback"), find("ui_return")
assert(send.y >= back.y + back.height or back.y >= send.y + send.height, "the form's buttons lie apart")
shot("feedback")
tap("sendFeedback")
wait_for("write something first")
local feedback = "Great game & more = fun? 100%"
tap("feedbackField")
enter(feedback)
wait(1)
stop_server()
tap("sendFeedback")
wait_for("could not be sent")
assert(sees("feedbackField"))
start_server()
wait(1)
tap("sendFeedback")
wait_for("Thank you!")
assert_equal(server_account().states.feedback.messages[1], feedback)
wait(1)

-- The way back to the login, and in again.
tap("ui_login_scene")
wait_for("startButton")
tap("startButton")
wait_for("MainScene")
settle()
assert(sees(tostring(gold + 1500)))
