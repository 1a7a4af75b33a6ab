-- The way back to the home page from wherever play has ended, as a player would find it.

local way_home = {}

-- The summon's result covers the shop, whose "back" then takes no touch: its own "Leave" is the way on.
local WAYS_BACK = {"Quit Battle", "confirmMenu", "closeBtn", "close", "Close", "Cancel", "cancel", "cancelBtn", "back",
                   "chapterBack", "confirmBack", "backHome", "done", "lottery0", "Confirm", "OK", "Return",
                   "summonLeave", "startButton"}

function way_home.at_home()
    return scene() == "MainScene" and sees("campaignBtn") and sees("gold")
end

-- Leaves whatever is on screen: the battle's pause, a close button, the way back. A way that lies under something
-- else leads nowhere, so each try starts one further down the list. True when the home page is reached.
function way_home.go()
    for try = 1, 60 do
        if way_home.at_home() then return true end
        if scene() == "BattleScene" or scene() == "PvPBattleScene" then
            if not sees("Quit Battle") and sees("pauseButton") then tap("pauseButton") end
        end
        local tapped = false
        for index = 0, #WAYS_BACK - 1 do
            local way = WAYS_BACK[(try + index) % #WAYS_BACK + 1]
            if sees(way, {exact = true}) then
                -- A way may go while the tap waits for it, as when the home page comes of itself.
                pcall(tap, way, {exact = true, timeout = 2})
                tapped = true
                break
            end
        end
        if not tapped then tap(160, 250) end
        wait(1)
    end
    return way_home.at_home()
end

return way_home
