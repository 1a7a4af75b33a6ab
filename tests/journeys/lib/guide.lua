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
    return {x = hand.x + hand.width / 2 + TIP.x, y = hand.y + hand.height / 2 + TIP.y}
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

return guide
