-- The guides that level-ups open, each from its unlock to its end: friends (from the assistant's battle to the friends
-- screen, stored and never shown again), elite stages, skills, special chapters, teams, gear, PvP and the trial; and
-- the story of a stage, told once.

local campaign = require("campaign")
local guide = require("guide")

local COAST_STAGE = "Driftwood Beach"

local function feature() return probe.guide().feature end

start{account = "fresh"}
wait_for("GuideTextLayer")
-- A player who has finished the tutorial and is one win short of level 6, where friends open.
edit_account{guideRecord = 851, level = 5, exp = 180}
restart()
wait_for("campaignBtn")
assert(not probe.guide().guiding)

campaign.open("chapter1")
campaign.select("Mossy Path")
tap("fight")
play_battle{}
wait(1)
shot("level-up")
print(dump(texts()))
-- The level-up panel sets each limit before and after it; the friends row has only the new limit, and a limit shows
-- its arrow only when it grew.
tap("confirmMenu")
wait_for("luLevel2")
assert_equal(text_of("luLevel1"), "5")
assert_equal(text_of("luLevel2"), "6")
assert(sees("luFriends2") and not sees("luFriends1") and not sees("luFriendsArrow"), "the friends row's one limit")
for _, row in ipairs{"luHeroLimit", "luSoldierLimit", "luLeadership", "luEnergys"} do
    assert_equal(sees(row .. "Arrow"), tonumber(text_of(row .. "2")) > tonumber(text_of(row .. "1")), row .. "'s arrow")
end
shot("level-up-panel")
guide.follow(function() return sees("Show me") end, "the unlocked feature", 60)
shot("friends-unlocked")
tap("Show me")
wait_until(function() return feature() == 1 end, 5, "the friends guide")
wait(3)
shot("friends-first-stage")
-- Its first run leads back to the first stage's fight.
guide.follow(function() return sees("DungeonContent") and probe.guide().feature_step == 100 end, "the fight button", 60)
shot("friends-fight")
guide.tap_hand()
wait(2)
shot("assistants")

-- The second run: an assistant's battle and its skill, the result, and the way to the friends.
local function at_friends_button()
    local hand = guide.hand()
    return probe.guide().feature_step == 10 and hand and hand.x > 290 and hand.y > 170 and hand.y < 200
end
guide.follow(function() return probe.guide().feature_step >= 5 end, "the assistant's skill", 120)
shot("assistant-skill")
assert(guide.dims(20, 460), "the battle clock under the dim")
-- The friend request that the guide points at is the friends screen's business; here it only has to be answered.
reply("friendrequest", "friendrequest;0")
guide.follow(function() return probe.guide().feature_step >= 8 end, "the result", 240)
shot("friend-request")
guide.follow(function() return probe.guide().feature_step >= 9 end, "the campaign again", 60)
shot("guide-done")
assert(server_account().guideRecord >= 0x1000000, "the friends guide is stored as done")
guide.follow(at_friends_button, "the friends button", 60)
shot("friends-button")
guide.follow(function() return feature() == -1 end, "the friends screen", 60)
assert(sees("FriendContent"), "the guide ends on the friends screen")
shot("friends")
tap("back")
wait_for("campaignBtn")

-- A stage's story is told before its first battle and after its first win, and never again.
edit_account{normal = {chapter = 2, stage = 1}}
restart()
wait_for("campaignBtn")
local function fight_first_coast_stage()
    campaign.open("chapter2")
    campaign.select(COAST_STAGE)
    tap("fight")
    wait_for("startBattle")
    -- The friends guide has been stored as done, so the assistants come without it.
    assert_equal(feature(), -1, "a guide on the assistant list")
    tap("startBattle")
    wait_for("BattleScene")
end
fight_first_coast_stage()
wait_until(guide.box, 10, "the story before the battle")
wait(1)
shot("story-before")
guide.rows(1)
play_battle{finish = false}
wait(1)
tap(160, 250)
wait_until(guide.box, 20, "the story after the win")
wait(1)
shot("story-after")
guide.rows(1)
wait_for("confirmMenu")
tap("confirmMenu")

-- The win makes level 7, which opens the elite stages and their guide.
wait_for("cancelBtn")
tap("cancelBtn")
wait_for("Show me")
shot("elite-unlocked")
tap("Show me")
wait_until(function() return feature() == 2 end, 5, "the elite guide")
guide.follow(function() return feature() == 2 and probe.guide().feature_step == 2 end, "the elite switch", 60)
wait(1.5)
shot("elite-switch")
guide.tap_hand()
wait_until(function() return feature() == -1 end, 5, "the elite guide's end")
wait_for("DungeonContent")
assert_equal(server_account().guideRecord, 0x1000000 + (2 * 100 + 1) * 8 + 2, "the story's checkpoint")

campaign.leave()
campaign.visit("chapter2")
campaign.select(COAST_STAGE)
tap("fight")
tap("startBattle")
wait_for("BattleScene")
wait(4)
assert(not guide.box(), "the story is told once")
play_battle{}
wait_for("confirmMenu")
assert(not guide.box(), "the story after the win is told once")
shot("no-story")

-- Each later level-up opens a feature and its guide. A win of the coast's first stage brings 75 experience.
local function full_exp(level) return 40 + 20 * level + 2 * level * level end

local function win_a_level(level, name)
    edit_account{level = level - 1, exp = full_exp(level - 1) - 1}
    restart()
    wait_for("campaignBtn")
    fight_first_coast_stage()
    play_battle{}
    guide.follow(function() return sees("Show me") end, "the unlocked " .. name, 60)
    shot(name .. "-unlocked")
    tap("Show me")
    wait_until(function() return feature() ~= -1 end, 5, "the " .. name .. " guide")
end

-- Level 8: raising a skill, on the hero's page.
win_a_level(8, "skill")
assert_equal(feature(), 4)
guide.follow(function() return probe.guide().feature_step >= 4 end, "the skill page", 60)
shot("skill-page")
guide.follow(function() return feature() == -1 end, "the skill guide's end", 60)
shot("skill-raised")

-- Level 9: the special chapters, shown on the world map.
win_a_level(9, "special")
assert_equal(feature(), 5)
guide.follow(function() return probe.guide().feature_step >= 3 end, "the world map", 60)
wait(1)
assert(sees("Gold Mine brings gold."), "the map's hints")
shot("special-chapters")
tap(160, 240)
wait_until(function() return feature() == -1 end, 5, "the special guide's end")

-- Level 10: the three teams.
win_a_level(10, "teams")
assert_equal(feature(), 6)
guide.follow(function() return probe.guide().feature_step >= 3 end, "the team editor", 60)
shot("teams")
guide.follow(function() return feature() == -1 end, "the teams guide's end", 60)
shot("another-team")

-- Level 11: gear, put on and upgraded on the hero's page. Its hand stays on the campaign button.
win_a_level(11, "gear")
assert_equal(feature(), 7)
guide.follow(function() return feature() == -1 end, "the gear guide's end", 120)
wait_for("guideclick")
shot("gear-done")

-- Level 12: the castle battles, shown on the PvP screen.
win_a_level(12, "pvp")
assert_equal(feature(), 8)
guide.follow(function() return probe.guide().feature_step >= 3 end, "the PvP screen", 60)
wait(1)
assert(sees("Raid castles for wood and stone."), "the PvP screen's hints")
shot("pvp")
tap(160, 240)
wait_until(function() return feature() == -1 end, 5, "the PvP guide's end")

-- Level 13: the trial tower, at the far end of the map.
win_a_level(13, "trial")
assert_equal(feature(), 9)
guide.follow(function() return probe.guide().feature_step >= 3 end, "the world map", 60)
wait(1)
assert(sees("ud_map_trial1_0.png"), "the tower is in view")
shot("trial")
tap(160, 240)
wait_until(function() return feature() == -1 end, 5, "the trial guide's end")

-- No level opens the guide of the hero's stars: started over a battle's result as the others are, it leads home, to
-- the hero and to the raised star.
restart()
wait_for("campaignBtn")
fight_first_coast_stage()
play_battle{}
wait_for("confirmMenu")
assert(probe.start_guide{index = 3}, "the hero's guide")
assert_equal(feature(), 3)
-- Its first row comes with the hand on the back button, over the battle's result.
wait_until(guide.box, 10, "the hero guide's row")
local back = wait_until(guide.hand, 5, "the hand on the back button")
assert(math.abs(back.x - 30) < 1 and math.abs(back.y - 460) < 1, "the hand at the back button")
wait(1)
shot("hero-unlocked")
guide.rows(1)
wait_for("campaignBtn")
guide.follow(function() return probe.guide().feature_step >= 4 end, "the hero's stars", 60)
shot("hero-stars")
-- The gear that the hero wears counts at the next star too.
assert(tonumber(text_of("atkText2")) > tonumber(text_of("atkText1")), "a star more, more attack")
guide.follow(function() return feature() == -1 end, "the hero guide's end", 60)
shot("hero-starred")
