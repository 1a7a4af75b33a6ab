-- The tutorial goes on after the last checkpoint that the server stored, and a time-out in the middle ends it with
-- the message, to go on at the next login.

local guide = require("guide")

local function resumes_at(record, phase, what)
    edit_account{guideRecord = record}
    restart()
    wait_for(what)
    wait(1.5)
    local state = probe.guide()
    assert(state.guiding, "the tutorial runs again after record " .. record)
    assert_equal(state.phase, phase, "the phase after record " .. record)
    shot("after-" .. record)
end

start{account = "fresh"}
wait_for("GuideTextLayer")
guide.rows(1)

-- Nothing is stored before the first battle ends, and only the intro sets that battle up.
resumes_at(0, 1, "GuideTextLayer")
resumes_at(1, 1, "GuideTextLayer")
resumes_at(2, 3, "MainScene")
resumes_at(3, 4, "DungeonContent")
resumes_at(5, 6, "DungeonContent")
resumes_at(8, 9, "MainScene")
resumes_at(11, 12, "MainScene")

-- Phase 4 resumes, and can be played to its end.
resumes_at(3, 4, "DungeonContent")
guide.reach(5)
assert_equal(server_account().guideRecord, 4)

-- A battle that never answers ends the tutorial with the message, and the next login goes on after phase 4.
resumes_at(5, 6, "DungeonContent")
reply("battlestart", nil)
guide.follow(function() return sees("Network problem") end, "the time-out", 60)
shot("time-out")
assert(not probe.guide().guiding, "the tutorial has ended")
tap("OK")
tap("startButton")
wait_for("DungeonContent")
assert_equal(probe.guide().phase, 6)
guide.reach(7)
assert_equal(server_account().guideRecord, 6)

-- A finished tutorial shows the plain home page.
edit_account{guideRecord = 851}
restart()
wait_for("campaignBtn")
wait(1)
assert(not probe.guide().guiding and not guide.box() and not guide.hand(), "the home page is plain")
shot("plain-home")
