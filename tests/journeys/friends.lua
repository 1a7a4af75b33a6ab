-- Friends between two real accounts: a search and a request, its acceptance, a profile, energy both ways, a message
-- that keeps its punctuation and CJK, a forbidden phrase, and parting.

local function open_friends()
    tap("optionsShowBtn")
    tap("ui_circle_button_friend")
    wait_for("FriendContent")
    wait(1)
end

local function friend_uids(name)
    local uids = {}
    for _, bond in ipairs(server_account(name).states.friends.friends) do uids[#uids + 1] = bond.uid end
    return uids
end

local function has(list, value)
    for _, item in ipairs(list) do if item == value then return true end end
    return false
end

-- A name that a phone's keyboard gives: its emoji come from the emoji font wherever the name is drawn.
local NAME = "Aldric 🦊⚔️"
local function assert_all_drawn()
    local undrawn = probe.undrawn()
    assert(#undrawn == 0, "drawn as boxes: " .. dump(undrawn))
end
-- A text ends before the button on its right: the visible button, 64 points wide, in the middle of its picture.
local function clear_of_button(text, button, what)
    local words, box = find(text, {near = button}), find(button, {near = text})
    assert(words.x + words.width / 2 <= box.x - math.min(box.width, 64) / 2, what .. " runs into its button")
end
start{account = "veteran", edit = {nickname = NAME}}
wait_for(NAME)
assert_all_drawn()
shot("emoji-name")
local flint = server_account("Flint")
edit_account({nickname = "Wilhelmina Ward"}, "Wren")
-- Nicknames are kept as they travel, with their separators escaped.
edit_account({nickname = "Flintx44 the Bold"}, "Flint")
open_friends()
wait_for("Pip")
assert(sees("Bramble") and sees("Tansy"))
assert(sees("NewsBar"), "the news bar stays over the friends screen")
shot("list")

-- Pip's gift is taken; the counter and the server agree.
local energy = server_account().energy
tap("acceptBtn", {near = "Pip"})
wait_for("Energy taken!")
assert_equal(server_account().energy, energy + 2, "energy after a gift")
assert(sees("Taken"))
assert_equal(text_of("acceptsLeft"), "9")

-- Only a success is a gift: an answer that the cell does not know changes nothing.
local sent = server_account().deedsToday.sendEnergy or 0
reply("sendenergy", "sendenergy;40")
tap("sendBtn", {near = "Bramble"})
wait_for("The server's answer was lost")
assert(not sees("Energy sent!") and find("sendBtn", {near = "Bramble"}).enabled)
assert_equal(server_account().deedsToday.sendEnergy or 0, sent)

-- The search finds Flint, who is asked.
-- The guide stays on the search tab, players listed or not, until a search finds someone.
reply("loadrecommendfriend", "loadrecommendfriend;0;0")
tap("tab2")
wait_for("You might like")
wait(1)
assert(sees("ui_tips_npc2.png"))
tap("refreshButton")
wait_for("Magnus")
wait(1)
assert(sees("ui_tips_npc2.png"))
shot("find")
clear_of_button("Wilhelmina Ward", "addFriendBtn", "a long name")
-- An id beyond 32 bits would wrap into Flint's; nobody has it, and it is not asked for.
tap("userIdBox")
enter(tostring(flint.uid + 4294967296))
tap("searchButton")
wait_for("There is no player with that ID.")
shot("no-such-id")
assert(last_sent("loaduserbyid") == nil and not sees("Flint, the Bold"))
tap("userIdBox")
enter(tostring(flint.uid))
tap("searchButton")
wait_for("Flint, the Bold")
wait(1)
assert(not sees("ui_tips_npc2.png"), "a search result takes the guide away")
shot("search")
tap("addFriendBtn", {near = "Flint"})
wait_for("Friend request sent!")
assert(has(server_account("Flint").states.friends.requests, server_account().uid))

-- Of the two who asked, one is accepted and one refused; each shows when it was last about.
tap("tab1")
wait_for("Rook")
wait(1)
assert_equal(#find_all("Seen", {within = "FriendItem"}), 2)
shot("requests")
tap("ui_accept", {near = "Rook"})
wait_for("You are friends now!")
wait_gone("Rook")
tap("ui_refuse", {near = "Juniper"})
wait_gone("Juniper")
assert(has(friend_uids(), server_account("Rook").uid))
assert(not has(server_account().states.friends.requests, server_account("Juniper").uid))
assert(not sees("ui_main_new_sign.png"), "the badge goes with the last request")

-- Rook is on the list now, and everyone gets a gift at once.
tap("tab0")
wait_for("Rook")
wait(1)
clear_of_button("1180", "sendBtn", "a power of four digits")
shot("everyone")
tap("Send all")
wait_until(function()
    local button = find("sendBtn", {near = "Tansy"})
    return button and not button.enabled
end, 5, "the gifts to all")
assert_equal(server_account().deedsToday.sendEnergy, sent + 8, "each of the four friends was sent energy")
tap("Take all")
wait_for("no energy waiting")

-- Find offers a friend the same Add as anyone else; the server turns the request down and the player learns why.
tap("tab2")
wait(1)
tap("userIdBox")
enter(tostring(server_account("Rook").uid))
tap("searchButton")
wait_for("addFriendBtn")
wait(1)
tap("addFriendBtn", {near = {x = 160, y = 250}})
wait_for("You are friends already.")
shot("find-a-friend")

-- Flint accepts, gives energy and writes: a forbidden phrase is refused, punctuation and CJK arrive whole.
set_account("Flint")
restart()
open_friends()
tap("tab1")
wait_for("Aldric")
wait(1)
assert(sees(NAME), "the name as it was typed")
assert_all_drawn()
shot("emoji-request")
tap("ui_accept", {near = "Aldric"})
wait_for("You are friends now!")
tap("tab0")
wait_for("Aldric")
wait(1)
tap("sendBtn", {near = "Aldric"})
wait_for("Energy sent!")
tap("Aldric")
wait_for("FriendDetailInfo")
wait_for("nameText")
shot("profile")
tap("writeButton")
wait_for("SendMessagePopup")
tap("messageField")
enter("free diamonds here")
tap("Send", {within = "SendMessagePopup"})
wait_for("not allowed")
assert_equal(sent_count("sendmail"), 0)
local message = "Hi, Aldric: ready; set? 你好，朋友"
tap("messageField")
enter(message)
wait(1)
shot("composer")
-- A refused message keeps its text for another try.
reply("sendmail", "sendmail;9")
tap("Send", {within = "SendMessagePopup"})
wait_for("code 9")
assert(sees(message) and sees("SendMessagePopup"))
wait(1)
tap("Send", {within = "SendMessagePopup"})
wait_for("Message sent!")
local sent = server_account("veteran").states.mail.mails[1]
assert_equal(sent.text, "Hix44 Aldricx58 readyx59 set? 你好，朋友", "the message as it is kept")

-- Aldric reads it as it was written, and the gifts go both ways.
set_account("veteran")
restart()
tap("mailButton")
wait_for("Flint, the Bold")
wait(1)
tap("openButton", {near = "Flint"})
wait_for(message)
shot("message")
tap("Close", {within = "MailPopup"})
wait_gone("MailPopup")
tap("close")
wait_gone("MailContentPopup")
open_friends()
wait_for("Flint, the Bold")
assert(not sees("x44"))
energy = server_account().energy
-- Flint's gift is taken with everyone's at once: the gifts left follow what the server added.
local left = text_of("acceptsLeft")
tap("Take all")
wait_until(function()
    local button = find("acceptBtn", {near = "Flint"})
    return button and not button.enabled
end, 5, "the gifts from all")
assert(text_of("acceptsLeft") ~= left, "the gifts left after taking them all")
-- The list comes in again with what the server gave back; Flint, at its end, is brought into view.
wait(1)
drag(160, 150, 160, 350)
tap("sendBtn", {near = "Flint"})
wait_for("Energy sent!")
assert_equal(server_account().energy, energy + 2)
left = text_of("acceptsLeft")
restart()
open_friends()
wait_for("Flint")
assert_equal(text_of("acceptsLeft"), left, "the gifts left after a restart")
assert(not find("acceptBtn", {near = "Flint"}).enabled and not find("sendBtn", {near = "Flint"}).enabled)

-- Flint takes the gift once there is room for it, and parts.
set_account("Flint")
restart()
open_friends()
wait_for("Aldric")
local accepts = sent_count("acceptenergy")
tap("acceptBtn", {near = "Aldric"})
wait_for("already full")
assert_equal(sent_count("acceptenergy"), accepts, "nothing is asked at full energy")
restart{edit = {energy = 30}}
energy = server_account().energy
open_friends()
wait_for("Aldric")
tap("acceptBtn", {near = "Aldric"})
wait_for("Energy taken!")
assert_equal(server_account().energy, energy + 2)
tap("Aldric")
wait_for("unfriendButton")
wait(1)
-- A parting that gets no answer is a lost answer: the friend stays on the profile, and it can be asked again.
reply("deletefriend", nil)
tap("unfriendButton")
wait_for("The server's answer was lost", 30)
assert(sees("FriendDetailInfo"))
wait(1)
tap("unfriendButton")
wait_for("You are no longer friends.")
wait_gone("FriendDetailInfo")
assert(not sees("Aldric"))
assert(not has(friend_uids(), server_account("veteran").uid))
assert(not has(friend_uids("veteran"), server_account().uid))
restart()
open_friends()
wait(1)
assert(not sees("Aldric"))
shot("parted")
