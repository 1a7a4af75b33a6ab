-- What a failed journey tells its author.

local report = {}

local RECENT = 6
local LONGEST_LINE = 150
local LONGEST_LIST = 1500

local function shortened(text, length)
    return #text > length and text:sub(1, length) .. "..." or text
end

-- Adds the lines of the journey and its modules that led to an error.
function report.locate(failure)
    local lines = {tostring(failure)}
    for level = 2, math.huge do
        local frame = debug.getinfo(level, "Sl")
        if not frame then break end
        if frame.currentline > 0 and not frame.source:find("/driver/lua/", 1, true) then
            lines[#lines + 1] = ("    at %s:%d"):format(frame.short_src, frame.currentline)
        end
    end
    return table.concat(lines, "\n")
end

local function recent(lines)
    local text = ""
    for index = math.max(1, #lines - RECENT + 1), #lines do
        text = text .. "\n    " .. shortened(lines[index], LONGEST_LINE)
    end
    return text
end

local function names()
    local seen, list = {[""] = true}, {}
    for _, sight in ipairs(probe.look()) do
        if not seen[sight.name] then list[#list + 1] = sight.name end
        seen[sight.name] = true
    end
    return shortened(table.concat(list, " "), LONGEST_LIST)
end

local function exchanges()
    local lines = {}
    for index, exchange in ipairs(traffic()) do
        lines[index] = exchange.request:gsub(("%x"):rep(32), "dev") .. " -> " .. (exchange.reply or "(silence)")
    end
    return recent(lines)
end

local function warnings()
    local lines = {}
    for _, line in ipairs(log_lines()) do
        if not line:find("^info") then lines[#lines + 1] = line end
    end
    return recent(lines)
end

local SECTIONS = {
    {"Scene", scene},
    {"Texts", function() return shortened(dump(texts()), LONGEST_LIST) end},
    {"Names", names},
    {"Last commands", exchanges},
    {"Last warnings", warnings},
    {"Screenshot", function() return shot("failure") end},
}

-- A section that cannot be had, as after a crash, is left out.
function report.describe(failure)
    allow("")
    local lines = {failure}
    for _, section in ipairs(SECTIONS) do
        local available, text = pcall(section[2])
        if available and text ~= "" then lines[#lines + 1] = section[1] .. ": " .. text end
    end
    return table.concat(lines, "\n")
end

return report
