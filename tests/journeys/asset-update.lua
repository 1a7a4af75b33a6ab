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
publish_assets(9000, {["texts.debug"] = texts})
launch()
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
