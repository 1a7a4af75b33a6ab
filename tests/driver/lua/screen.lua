-- What the player sees.

local call = require("driver.lua.call")

local SAME_PLACE = 3 -- Points; a text and its shadow, or a button and its picture, are one thing.
local SAME_ROW = 8

local function distance(a, b)
    return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2)
end

local function without_doubles(sights)
    local kept = {}
    for _, sight in ipairs(sights) do
        local double = false
        for _, other in ipairs(kept) do
            double = double or (other.text == sight.text and distance(other, sight) < SAME_PLACE)
        end
        if not double then kept[#kept + 1] = sight end
    end
    return kept
end

-- Top to bottom, and left to right within a row.
local function in_reading_order(sights)
    table.sort(sights, function(a, b) return a.y > b.y end)
    local row, top = {}, math.huge
    for _, sight in ipairs(sights) do
        if top - sight.y > SAME_ROW then top = sight.y end
        row[sight] = top
    end
    table.sort(sights, function(a, b)
        if row[a] ~= row[b] then return row[a] > row[b] end
        return a.x < b.x
    end)
    return sights
end

local function matches(what, options)
    assert(type(what) == "string", "what to look for must be a text, not " .. dump(what))
    return without_doubles(probe.find{what = what, within = options.within, tag = options.tag, exact = options.exact})
end

function find_all(what, options)
    return in_reading_order(matches(what, options or {}))
end

function find(what, options)
    options = options or {}
    local found = matches(what, options)
    if options.near then
        local anchor = type(options.near) == "table" and options.near or find(options.near)
        if not anchor then return nil end
        table.sort(found, function(a, b) return distance(a, anchor) < distance(b, anchor) end)
    elseif options.nth then
        in_reading_order(found)
    end
    return found[options.nth or 1]
end

function sees(what, options)
    return find(what, options) ~= nil
end

function sees_image(name, options)
    for _, sight in ipairs(find_all(name, options)) do
        if sight.image == name then return true end
    end
    return false
end

function texts(within)
    local written = {}
    for _, sight in ipairs(probe.look{within = within}) do
        if sight.text ~= "" then written[#written + 1] = sight end
    end
    local list = {}
    for index, sight in ipairs(in_reading_order(without_doubles(written))) do list[index] = sight.text end
    return list
end

function text_of(name)
    return table.concat(texts(name), " ")
end

function scene() return probe.scene() end

-- The second argument of the waits is a number of seconds or a table of options.
local function wait_options(options)
    return type(options) == "number" and {timeout = options} or options or {}
end

local function described(what, options)
    return dump(what) .. (next(options) and " " .. dump(options) or "")
end

function wait_for(what, options)
    options = wait_options(options)
    return wait_until(function() return find(what, options) end, options.timeout, described(what, options))
end

function wait_gone(what, options)
    options = wait_options(options)
    wait_until(function() return not sees(what, options) end, options.timeout, described(what, options) .. " to go")
end

function position_of(what, options)
    local sight = wait_for(what, options)
    return sight.x, sight.y
end

function shot(name)
    local path = call("folders").screens .. "/" .. name .. ".png"
    probe.shot{path = path}
    return path
end
