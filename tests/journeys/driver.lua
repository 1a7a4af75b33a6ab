-- The driver itself, on a test card: what it sees, where it taps, and what it will not let pass.

local function fails_with(text, action)
    local passed, failure = pcall(action)
    assert(not passed and failure:find(text, 1, true), "expected a failure about " .. text .. ": " .. tostring(failure))
end

local function show_card(options)
    launch(options)
    wait(2)
    probe.show_test_card()
    wait_for("Test card")
end

show_card{account = "veteran", size = "720x1280", settings = {note = "kept"}}
for _, text in ipairs{"Hidden", "Transparent", "Outside", "Clipped"} do assert(not sees(text), text) end
assert(math.abs(select(2, position_of("Test card")) - 430) < 0.1)

tap("Pick", {nth = 1})
assert(sees("Left one"))
tap("buttons", {tag = 2})
assert(sees("Right one"))
tap(80, 360)
assert_equal(texts()[1], "Left one")
swipe(240, 360, 240, 400)
assert(sees("Left one"), "a finger that slides off a button does not press it")

tap("field")
enter("Grace")
tap("field")
enter("Ada")
assert_equal(text_of("field"), "Ada")
shot("card")

reply("login", "login;3")
tap("Sign in")
assert(sees("Code 3"))
tap("Sign in")
assert(sees("Code 0"))
assert_equal(last_sent("login"), "login;veteran")
reply("login", nil)
tap("Sign in")
wait(18)
assert(sees("Code 0"))
wait_for("Code -1", 4)

local before = now()
advance_time(3600)
assert_equal(now(), before + 3600)
edit_account{gold = 12345}
assert_equal(server_account().gold, 12345)

fails_with('waited 1 s for "Absent"', function() wait_for("Absent", 1) end)
fails_with("something broke", function() tap("Error") end)
fails_with("unknown command", function() tap("Nonsense") end)
fails_with("cannot play card_sound.mp3", function() tap("No sound") end)
-- A missing file that a journey expects, it names.
allow("there is no sprite sheet card_sheet.plist")
tap("No sheet")
-- A name that is not there: a layout's part, a table's column, an account's member.
fails_with('template_stage.plist has no text "nmae"', function() tap("Misspelt part") end)
fails_with('table "vip" has no column "need_recharge"', function() tap("Misspelt column") end)
fails_with('has no member "glod"', function() edit_account{glod = 5} step(1) end)
fails_with('has no member "glod"', function() return server_account().glod end)
fails_with("raw text key", function() tap("Raw key") wait(1) end)

show_card()
assert_equal(setting("note"), "kept")
fails_with("placeholder", function() tap("No image") wait(1) end)
