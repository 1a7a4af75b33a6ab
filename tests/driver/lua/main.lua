-- Plays the journey file that it is given, and turns a failure into a report.

local file = ...
local _, folders = native("folders")
package.path = folders.source .. "/tests/journeys/lib/?.lua;" .. folders.source .. "/tests/?.lua"
io.stdout:setvbuf("line")

require("driver.lua.session")
require("driver.lua.screen")
require("driver.lua.finger")
require("driver.lua.server")
local report = require("driver.lua.report")

-- A misspelt name would otherwise be a quiet nil.
setmetatable(_G, {__index = function(_, name) error("there is no global named " .. tostring(name), 2) end})

local passed, failure = xpcall(function()
    assert(loadfile(file))()
    quit()
end, report.locate)
if not passed then error(report.describe(failure), 0) end
