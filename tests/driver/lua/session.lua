-- Starting and ending the game, and the passing of time.

local call = require("driver.lua.call")

local FRAMES_PER_SECOND = 60
local DEFAULT_TIMEOUT = 10

local session = {
    account = "fresh",
    seed = 1,
    size = "640x960",
    own_accounts = false,
    time = 1749636000, -- Wednesday 11 June 2025, 10:00 UTC
    files = {},
}
local ONE_LAUNCH_OPTIONS = {settings = true, edit = true}
local prepared = false

probe = setmetatable({}, {__index = function(_, name)
    return function(arguments) return call("probe", {name = name, arguments = arguments or {}}) end
end})

function prepare(options)
    for name, value in pairs(options or {}) do
        if session[name] ~= nil then
            session[name] = value
        elseif not ONE_LAUNCH_OPTIONS[name] then
            error("there is no option named " .. name, 0)
        end
    end
    if not prepared then call("start_world", session) end
    prepared = true
    if options and options.edit then edit_account(options.edit) end
end

function quit()
    call("quit")
end

function launch(options)
    quit()
    prepare(options)
    call("launch", {account = session.account, seed = session.seed, size = session.size,
                    own_accounts = session.own_accounts, settings = options and options.settings or {}})
    step(1)
end

function sign_in()
    require("sign_in")()
end

function start(options)
    launch(options)
    sign_in()
end

restart = start
relaunch = launch

function account_name() return session.account end

function set_account(name)
    session.account = name
    probe.set_account{name = name}
end

function background() probe.background() end
function foreground() probe.foreground() end

-- True when no reply and no change of scene is under way.
function step(frames)
    return call("step", {frames = frames or 1})
end

function wait(seconds)
    step(math.ceil(seconds * FRAMES_PER_SECOND - 1e-6))
end

-- Steps until the function gives something true, and returns that; nil when the time runs out.
function poll(condition, seconds)
    local result = condition()
    for _ = 1, (seconds or DEFAULT_TIMEOUT) * FRAMES_PER_SECOND do
        if result then break end
        step(1)
        result = condition()
    end
    return result or nil
end

function wait_until(condition, seconds, what)
    return poll(condition, seconds)
        or error(("waited %g s for %s"):format(seconds or DEFAULT_TIMEOUT, what or "a condition"), 0)
end

function settle()
    poll(function() return step(0) end, 2)
end

function advance_time(seconds)
    call("advance_time", {seconds = math.ceil(seconds)})
end

function now() return call("now") end
function home_folder() return call("folders").home end
function setting(key) return probe.setting{key = key} end
function log_lines() return call("log") end
function allow(text) call("allow", {text = text}) end

function assert_equal(actual, expected, what)
    if actual ~= expected then
        error(("%s is %s, not %s"):format(what or "the value", dump(actual), dump(expected)), 0)
    end
end

-- A value as Lua text, for messages and for looking at what a probe gives.
function dump(value)
    if type(value) == "string" then return (("%q"):format(value):gsub("\\\n", "\\n")) end
    if type(value) ~= "table" then return tostring(value) end
    local list, named = {}, {}
    for index, item in ipairs(value) do list[index] = dump(item) end
    for key, item in pairs(value) do
        if not list[key] then named[#named + 1] = tostring(key) .. " = " .. dump(item) end
    end
    table.sort(named)
    for _, item in ipairs(named) do list[#list + 1] = item end
    return "{" .. table.concat(list, ", ") .. "}"
end
