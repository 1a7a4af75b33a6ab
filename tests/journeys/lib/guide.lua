-- Follows the tutorial as a player would: taps the dialogue on, and taps where the hand points.

local guide = {}

local HAND_FRAMES = {"guide_click0.png", "guide_click1.png"}
-- The tip of the finger lies this far from the middle of the hand's picture.
local TIP = {x = -10, y = 12}

-- The hand, or nil.
function guide.hand()
    for _, frame in ipairs(HAND_FRAMES) do
        if sees(frame) then return find(frame) end
    end
end

-- Where the hand points, once it is there.
function guide.pointed(seconds)
    local hand = wait_until(guide.hand, seconds or 10, "the guide's hand")
    wait(0.3)
    hand = guide.hand() or hand
    return {x = hand.x + TIP.x, y = hand.y + TIP.y}
end

function guide.tap_hand(seconds)
    local place = guide.pointed(seconds)
    tap(place.x, place.y)
    return place
end

-- Taps the dialogue on, a row at a time, until the text is gone or the hand shows.
function guide.read(rows)
    for _ = 1, rows or 1 do
        wait(1)
        tap(160, 460)
    end
end

-- The speech box on screen, or nil.
function guide.box()
    for _, node in ipairs(probe.look()) do
        if node.image == "ui_scale9_bg.png" and (node.tag == 22 or node.tag == 32) then return node end
    end
end

-- Taps a number of rows on, each once it accepts a tap, by tapping the box itself.
function guide.rows(count)
    for _ = 1, count or 1 do
        local box = wait_until(guide.box, 10, "a row of the dialogue")
        wait(1)
        tap(box.x, box.y)
    end
    wait(0.3)
end

-- Plays the tutorial on as a player would, until `done` gives something true: swipes in battles, taps the hand
-- where it points and the dialogue where nothing points.
function guide.follow(done, what, seconds)
    local board = require("board")
    local deadline = now() + (seconds or 300)
    while not done() do
        assert(now() < deadline, "the tutorial never reached " .. what)
        local battle = scene() == "BattleScene" and probe.board()
        if guide.hand() then
            guide.tap_hand()
            wait(0.5)
        elseif battle and battle.aiming and battle.enemies[1] then
            tap(battle.enemies[1])
            wait(0.5)
        elseif guide.box() then
            guide.rows(1)
        elseif battle and not battle.popup then
            board.play{stop = function() return guide.box() or guide.hand() or done() end, timeout = 120}
        elseif battle and battle.popup then
            wait(1)
            if sees("Show me") then
                tap("Show me")
            elseif sees("confirmMenu") then
                tap("confirmMenu")
            elseif sees("cancelBtn") then
                tap("cancelBtn")
            else
                tap(160, 250)
            end
            wait(0.5)
        elseif probe.guide().phase == 14 and probe.guide().step == 6 and sees("close") then
            -- The missions, the last window of their phase: closing them ends it.
            wait(1)
            if sees("close") then tap("close") end
            wait(0.5)
        elseif sees("setNickBtn") then
            -- The naming form: a name from the dice.
            tap("diceMenu")
            tap("setNickBtn")
            wait(0.5)
        elseif sees("confirm", {exact = true}) then
            -- A screen's own popup that the tutorial leaves to the player, such as the soldier screen's tip.
            tap("confirm", {exact = true})
            wait(0.5)
        else
            wait(0.5)
        end
    end
end

function guide.phase()
    return probe.guide().phase
end

-- How much of the light at a place the guide's mask lets through, from 0 to 1.
function guide.light_through(x, y)
    local lit = probe.brightness{x = x, y = y, without = "GuideMask"}
    assert(lit >= 60, "the place is too dark to tell what the mask does to it")
    return probe.brightness{x = x, y = y} / lit
end

-- Whether the mask's usual dim, 0.6, lies over a place.
function guide.dims(x, y)
    return math.abs(guide.light_through(x, y) - 0.4) < 0.03
end

-- Follows the tutorial into a phase.
function guide.reach(phase, seconds)
    guide.follow(function() return guide.phase() >= phase or not probe.guide().guiding end, "phase " .. phase, seconds)
end

return guide
