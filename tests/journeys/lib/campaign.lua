-- Finds the way through the campaign's world map and stage lists.

local campaign = {}

local PLACE_X = {chapter1 = 80, chapter2 = 200, chapter3 = 548, special1 = 95, special2 = 287, trial1 = 460, diamond1 = 160}

-- From the map: drags a place ("chapter2", "special1", "trial1", "diamond1") into view and opens it.
function campaign.visit(place)
    local picture = "ud_map_" .. place .. "_0.png"
    wait_for("worldmap.jpg")
    wait(0.5)
    for _ = 1, 2 do
        if PLACE_X[place] < 320 then drag(30, 300, 290, 300) else drag(290, 300, 30, 300) end
    end
    tap(picture)
    wait(1)
end

-- From the home page.
function campaign.open(place)
    tap("campaignBtn")
    campaign.visit(place)
end

-- Selects a card of the open list, scrolling down to it if need be.
function campaign.select(name)
    wait(0.5)
    local card = sees(name) and find(name)
    if not card or card.y < 165 then drag(240, 170, 240, 340) end
    tap(name)
    -- A card that is still selected from the last battle takes the first tap to let go.
    if not poll(function() return sees("fight") end, 1) then tap(name) end
    wait_for("fight")
    wait(0.3)
end

-- Back from a stage list to the map.
function campaign.leave()
    if sees("fight") then tap("chapterBack") end
    wait(0.4)
    tap("chapterBack")
    wait_gone("chapterBack")
    wait(0.6)
end

-- Closes a battle's result popup, and declines to befriend a stranger who lent a hero.
function campaign.close_result()
    wait_for("confirmMenu")
    wait(1) -- The totals count up first.
    tap("confirmMenu")
    if poll(function() return sees("Send a friend request?") end, 2) then tap("Cancel") end
end

-- The server's record of a stage.
function campaign.record(type, chapter, stage)
    for _, result in ipairs(server_account().stages) do
        if result.type == type and result.chapter == chapter and result.stage == stage then return result end
    end
end

return campaign
