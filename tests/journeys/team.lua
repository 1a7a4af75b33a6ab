-- The team editor: its refusals, a second team composed and saved, and that team taken into a battle.

local function hero(name) tap(name, {within = "heroList"}) end
local function soldier(place) tap(65 + 63 * (place - 1), 60) end
local function marks() return #find_all("ui_main_selected_icon.png") end
local function shows_team(name)
    wait_until(function() return text_of("teamName") == name end, 3, name)
    wait(0.7)
end

start{account = "veteran"}
local first = server_account().teams[1]
tap("deployBtn")
wait(1.5)
local full_power = text_of("powerText")
shot("editor")

-- A fifth soldier is refused, and so is a team without a soldier or a hero.
soldier(5)
wait_for("The team is full")
assert_equal(marks(), 5, "marks after the refusal")
tap(45, 145)
assert(tonumber(text_of("powerText")) < tonumber(full_power))
tap("saveTeam")
wait_for("A team needs four soldiers.")
hero("Lion Knight")
tap("saveTeam")
wait_for("A team needs a hero.")
assert_equal(sent_count("saveteam"), 0)

-- Moving on asks about the changes, and may drop them.
tap("nextTeam")
wait_for("You have changed this team")
shot("question")
tap("Discard")
shows_team("Team 2")
assert_equal(text_of("powerText"), "0")
shot("empty")

-- The second team. A save answered with a code that names nothing is told as lost, and stores nothing here.
hero("Unicorn Oracle")
for place = 1, 4 do soldier(place) end
wait(1)
local second_power = text_of("powerText")
shot("second-team")
reply("saveteam", "saveteam;103")
tap("saveTeam")
wait_for("The server's answer was lost")
swipe(200, 280, 100, 280)
tap("Save", {exact = true})
shows_team("Team 3")
assert(server_account().teams[2].heroId ~= 0)
assert_equal(dump(server_account().teams[1]), dump(first), "the first team")

-- Leaving passes through the current team.
tap("back")
wait_for("campaignBtn")
restart()
tap("deployBtn")
shows_team("Team 1")
assert_equal(text_of("powerText"), full_power)
tap("nextTeam")
shows_team("Team 2")
assert_equal(text_of("powerText"), second_power)
tap("back")
wait_for("campaignBtn")

-- In the campaign, the team box skips the empty third team, and the team that it shows is the one that fights.
tap("campaignBtn")
tap("ud_map_trial1_0.png")
tap("trialFloor")
wait_for("startBattle")
wait(1)
local box = find("teamWindow")
swipe(box.x + 50, box.y, box.x - 50, box.y)
wait_for("Team 2")
wait(1)
shot("team-box")
tap("startBattle")
play_battle{moves = 1}
assert_equal(last_arguments("changeteam"), "2;" .. second_power)
assert_equal(server_account().teamId, 2)
assert(sees_image("hero9_l1_skill0_icon.png"))
