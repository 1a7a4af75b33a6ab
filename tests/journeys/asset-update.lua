-- A package overrides the installed files; a broken one, or no web server, does not stop the game.

local texts = table.concat({
    "key;text",
    "ui_login;Fresh from the server",
    "ui_server_section;*",
    "ui_waiting_for_update;Waiting",
    "ui_update_process;%d%%",
    "tip_update_failed;No update could be fetched",
}, "\n")

prepare{account = "veteran"}

-- A package whose scripts never end, or grow without bound, is stopped at sign-in, and the game goes back to the
-- package before it, whose events are there at once.
allow("was stopped")
publish_assets(8000, {["readme.txt"] = "the first package"})
launch()
wait_for("startButton")
local bombs = {"while true do end", "local t = {} while true do t[#t + 1] = {} end"}
for index, bomb in ipairs(bombs) do
    local version = 8000 + index
    publish_assets(version, {["activities1.lua"] = "function act1_isValid() " .. bomb .. " end"})
    relaunch()
    wait_until(function() return setting("current-version-code") == tostring(version) end, 10, "the package")
    sign_in()
    wait_for("act1_icon")
    assert_equal(setting("current-version-code"), "8000", "the version after falling back")
    local said = false
    for _, line in ipairs(log_lines()) do said = said or line:find("package " .. version .. " does not work") ~= nil end
    assert(said, "the log tells of the fallback")
end

publish_assets(9000, {["texts.debug"] = texts})
relaunch()
local progress
wait_until(function()
    progress = progress or sees("Updating...")
    return sees("startButton")
end, 10, "the menu")
assert(progress, "the download showed its progress")
assert(sees("Fresh from the server"))
assert_equal(setting("current-version-code"), "9000")

publish_assets(9001, "this is no zip file")
relaunch()
wait_for("No update could be fetched")
assert(sees("Fresh from the server"), "the earlier package is still whole")
assert_equal(setting("current-version-code"), "9000")

stop_server()
relaunch()
wait_for("Fresh from the server")

-- Downloads that are older than the client are thrown away.
relaunch{settings = {["current-version-code"] = "0"}}
wait_for("Account")
