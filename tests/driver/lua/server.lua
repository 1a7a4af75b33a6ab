-- What the server hears, says and holds.

local call = require("driver.lua.call")

-- With {cut = true} the connection breaks just before the text's NUL.
function reply(command, text, options)
    call("override", {command = command, reply = text, cut = (options or {}).cut})
end

-- Carries the next one out, but keeps silent or gives the text in place of the answer.
function lose_reply(command, text, options)
    call("override", {command = command, carried_out = true, reply = text, cut = (options or {}).cut})
end

-- Carries the next one out and breaks the connection that many bytes before the end of its reply, NUL aside.
function cut_reply(command, bytes)
    call("override", {command = command, cut_by = bytes})
end

function traffic(command)
    return call("traffic", {command = command})
end

local function last_exchange(command)
    local exchanges = traffic(command)
    return exchanges[#exchanges] or {}
end

function sent_count(command) return #traffic(command) end
function last_reply(command) return last_exchange(command).reply end

-- The device id differs with every installation, so it reads as "dev".
function last_sent(command)
    local request = last_exchange(command).request
    return request and (request:gsub("^([^;]*;[^;]*;)" .. ("%x"):rep(32), "%1dev"))
end

function last_arguments(command)
    local request = last_sent(command)
    return request and (request:match("^[^;]*;[^;]*;dev;?(.*)") or request:match("^[^;]*;?(.*)"))
end

-- Every member of an account is always there, so reading one that is not is a misspelling.
function server_account(name)
    name = name or account_name()
    local account = call("account", {name = name})
    if type(account) ~= "table" then return account end
    return setmetatable(account, {__index = function(_, member)
        error(("the account \"%s\" has no member \"%s\""):format(name, tostring(member)), 2)
    end})
end

function edit_account(patch, name)
    name = name or account_name()
    assert(call("edit_account", {name = name, patch = patch}), "the server has no account named " .. name)
end

function stop_server() call("run_server", {running = false}) end
function start_server() call("run_server", {running = true}) end

function publish_assets(version, package)
    call("publish_assets", {version = version, package = package})
end
