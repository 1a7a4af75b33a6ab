-- What the player does.

local FRAMES_PER_SECOND = 60
local TAP_FRAMES = 2
local REST_SECONDS = 0.1
local STILL_FRAMES = 3
local STILL_PATIENCE = 1 -- Seconds; some things never stop bobbing.

local finger = {x = 0, y = 0}

local function touch(phase, x, y)
    finger.x, finger.y = x, y
    probe.touch{phase = phase, x = x, y = y}
end

-- Like a player, waits for the thing to appear and to stop sliding.
local function aim(what, options)
    settle()
    local last, still = wait_for(what, options), 0
    poll(function()
        local sight = find(what, options)
        local same = sight and math.abs(sight.x - last.x) + math.abs(sight.y - last.y)
            + math.abs(sight.width - last.width) < 0.05
        last, still = sight or last, same and still + 1 or 0
        return still > STILL_FRAMES
    end, STILL_PATIENCE)
    return wait_for(what, options)
end

-- A place is x and y, a table that has them, or something to find with its options.
local function locate(first, second)
    if type(first) == "number" then return first, second end
    local place = type(first) == "table" and first or aim(first, second)
    return place.x, place.y
end

function press(...)
    touch("began", locate(...))
    step(TAP_FRAMES)
end

function move_to(x, y, seconds)
    local from_x, from_y = finger.x, finger.y
    local frames = math.max(1, math.ceil((seconds or 0.2) * FRAMES_PER_SECOND))
    for frame = 1, frames do
        touch("moved", from_x + (x - from_x) * frame / frames, from_y + (y - from_y) * frame / frames)
        step(1)
    end
end

function release()
    touch("ended", finger.x, finger.y)
    wait(REST_SECONDS)
    settle()
end

function tap(...)
    press(...)
    release()
end

-- Takes four coordinates or two places, and then optionally the seconds.
local function stroke(default_seconds, from, to, ...)
    local x1, y1, x2, y2, seconds = from, to, ...
    if type(from) ~= "number" then
        seconds = ...
        x1, y1 = locate(from)
        x2, y2 = locate(to)
    end
    press(x1, y1)
    move_to(x2, y2, seconds or default_seconds)
end

function swipe(...)
    stroke(0.15, ...)
    release()
end

-- Comes to rest before letting go, so that a list does not glide on.
function drag(...)
    stroke(0.5, ...)
    move_to(finger.x, finger.y, 0.3)
    release()
end

function enter(text, options)
    options = options or {}
    probe.enter{text = text, append = options.append, submit = options.submit}
    wait(REST_SECONDS)
end

function play_battle(options)
    return require("board").play(options)
end
