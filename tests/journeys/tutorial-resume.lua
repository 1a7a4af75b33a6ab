-- The tutorial goes on after the last checkpoint that the server stored: a restart at the start of every phase, and in
-- the middle of those that store a checkpoint of their own, goes on from there to the end. A time-out in the middle
-- ends the tutorial with the message, and the next login goes on.

local guide = require("guide")

local function stored() return server_account().guideRecord end

local function restarted_at(phase, what, name)
    restart()
    wait_until(function() return probe.guide().phase == phase end, 10, "phase " .. phase .. " after a restart")
    wait(1.5)
    assert(probe.guide().guiding, "the tutorial runs after " .. what)
    shot(name or ("restart-" .. phase))
end

start{account = "fresh"}
wait_for("GuideTextLayer")
guide.rows(5)
wait_for("BattleScene")

-- Nothing is stored before the first battle ends, and only the intro sets that battle up.
restarted_at(1, "the first battle")
assert_equal(stored(), 0)
wait_for("GuideTextLayer")

-- The start of every later phase, after the checkpoint of the one before.
for phase = 3, 16 do
    guide.reach(phase)
    assert_equal(stored(), phase - 1, "the record when phase " .. phase .. " begins")
    restarted_at(phase, "phase " .. phase - 1)
    if phase == 6 then
        -- A battle won stores its phase at once: phase 6 goes on with phase 7 after this restart.
        guide.follow(function() return stored() == 6 end, "the second stage won")
        restarted_at(7, "the second stage")
        break
    end
end

-- A battle that never answers ends the tutorial with the message, and the next login goes on.
reply("battlestart", nil)
guide.follow(function() return sees("Network problem") end, "the time-out", 60)
shot("time-out")
assert(not probe.guide().guiding, "the tutorial has ended")
tap("OK")
tap("startButton")
wait_until(function() return probe.guide().phase == 7 end, 10, "phase 7 after logging in again")
shot("logged-in-again")

-- So does a battle that the server refuses: the tutorial cannot go round it.
reply("battlestart", "battlestart;987")
guide.follow(function() return sees("Network problem") end, "the refusal", 60)
assert(not probe.guide().guiding, "the tutorial has ended after the refusal")
tap("OK")
tap("startButton")
wait_until(function() return probe.guide().phase == 7 end, 10, "phase 7 after the refusal")

-- The summon, the team saved and the soldier's sacrifice store their phase before it ends: a restart there goes on
-- with the next phase.
local stored_inside = {[8] = true, [12] = true, [15] = true}
for phase = 8, 16 do
    guide.reach(phase)
    assert_equal(stored(), phase - 1, "the record when phase " .. phase .. " begins")
    restarted_at(phase, "phase " .. phase - 1)
    if stored_inside[phase] then
        guide.follow(function() return stored() == phase end, "the checkpoint inside phase " .. phase)
        assert_equal(probe.guide().phase, phase, "the phase goes on after its checkpoint")
        restarted_at(phase + 1, "the checkpoint inside phase " .. phase, "restart-inside-" .. phase)
    end
end
guide.reach(17)
assert(not probe.guide().guiding, "the tutorial is over")

-- A finished tutorial shows the plain home page.
restart()
wait_for("campaignBtn")
wait(1)
assert(not probe.guide().guiding and not guide.box() and not guide.hand(), "the home page is plain")
shot("plain-home")
