-- Damaged replies: a journey played while a share of the server's answers arrive cut short at a field, with a number
-- made huge, negative or no number, with an unknown code, twice, or never; each command takes these in turn. The
-- journey's own checks may then fail; what may not: a crash, a sanitizer's report, a hang, a script error in the game,
-- a refused command that changes the account on the server, a refused answer that changes it in the game, a cut one
-- that gives the game a value that the server does not hold, a screen with no way back home, and a home page that
-- differs from the server after another sign-in. HERO_DAMAGE_JOURNEY names the journey (in tests/journeys),
-- HERO_DAMAGE_SEED and HERO_DAMAGE_RATE (the share of answers) set the damage. A damaged answer often ends the journey,
-- so each seed leaves a longer start of it whole, for the damage to reach the later commands too.
-- HERO_DAMAGE_KINDS (comma-separated, such as "broken,riding,twice") takes only those kinds. With HERO_DAMAGE_STRICT
-- set, the sign-in comes whole; after every touch that follows a damaged answer, once the game is at rest, its gold,
-- diamonds, heroes, soldiers, gear, mail, friends and stage records must be the server's, and so must the figures that
-- the home page shows once the way home is found, with no other sign-in.

local call = require("driver.lua.call")
local guide = require("guide")
local way_home = require("way_home")

local JOURNEY = assert(os.getenv("HERO_DAMAGE_JOURNEY"), "HERO_DAMAGE_JOURNEY names no journey")
local SEED = tonumber(os.getenv("HERO_DAMAGE_SEED") or "1")
local RATE = tonumber(os.getenv("HERO_DAMAGE_RATE") or "0.15")
local KINDS = {}
for kind in (os.getenv("HERO_DAMAGE_KINDS") or ""):gmatch("[^,]+") do KINDS[#KINDS + 1] = kind end
local STRICT = (os.getenv("HERO_DAMAGE_STRICT") or "") ~= ""
local SPARED = (SEED - 1) % 8 * 7
local ACCOUNTS = {"fresh", "veteran"}
local SHOWN = 8
-- A game that is gone or stuck; anything else that stops the journey is its own check failing.
local LOST_GAME = {"the game crashed", "the game was stuck", "the game ended", "the game has ended", "while quitting"}
-- What the game or the server must not do, however bad the answer.
local FAULTS = {"^error %[lua%]", "^the server complains", "^the account"}

local function matches(text, patterns, plain)
    for _, pattern in ipairs(patterns) do
        if text:find(pattern, 1, plain) then return true end
    end
    return false
end

local function damaged() return call("damaged") end

local function fail(what)
    local lines = damaged()
    local recent = {}
    for index = math.max(1, #lines - SHOWN + 1), #lines do recent[#recent + 1] = "    " .. lines[index] end
    error(("%s, seed %d: %s\nLast damaged replies:\n%s"):format(JOURNEY, SEED, what, table.concat(recent, "\n")), 0)
end

local function check_problems()
    for _, problem in ipairs(call("problems")) do
        if matches(problem, FAULTS) then fail(problem) end
    end
end

-- Records as sorted text, of lists of numbers or of the named fields of the server's records.
local function described(records, fields)
    local pieces = {}
    for _, record in ipairs(records or {}) do
        local values = {}
        for index, field in ipairs(fields) do
            local value = type(record) == "table" and record[field] or record
            if type(value) == "boolean" then value = value and 1 or 0 end
            values[index] = ("%d"):format(value or 0)
        end
        pieces[#pieces + 1] = table.concat(values, ",")
    end
    table.sort(pieces)
    return table.concat(pieces, " ")
end

-- What the game holds of the account and the server holds otherwise: the figures, and the lists that the game holds as
-- loaded (one that it knows to be stale loads again before it is shown, and is left out). With `home`, the figures are
-- those that the home page shows. Nothing when the game is signed in as another player or the server is away, nor on
-- the login scene, which shows no account and loads it whole at the next sign-in (as after a tutorial that a network
-- problem ended).
local function differences(home)
    settle()
    if home then wait(1) end
    if sees("startButton") then return "" end
    -- Nor while the game asks whether to send again a command that got no whole answer: until the player says, what
    -- it holds is knowingly the account of before.
    if sees("The server is not answering. Try again?") then return "" end
    local stored = server_account()
    if not stored then return "" end  -- A name of the journey's own, which the damage does not watch.
    local player = call("probe", {name = "player", arguments = {}})
    if tostring(player.uid) ~= tostring(stored.uid) then return "" end
    local text = ""
    for _, figure in ipairs({{"gold", "gold", stored.gold}, {"crystal", "diamonds", stored.diamonds}}) do
        local label, name, held = figure[1], figure[2], figure[3]
        local shown = player[name]
        if home then shown = tonumber((text_of(label) or ""):match("%d+")) end
        if shown ~= held then text = text .. (" %s %s shown, %d held"):format(name, tostring(shown), held) end
    end
    local holdings = call("probe", {name = "holdings", arguments = {}})
    local states = stored.states
    local mail, friends = states.mail or {}, states.friends or {}
    -- The campaign's stages, normal and elite; the others keep their records apart on the server. The tutorial's first
    -- battle (chapter 0) ends with an answer that the game gives itself, so only the game holds its record.
    local stars, campaign = {}, {}
    for _, stage in ipairs(stored.stages) do
        if stage.stars > 0 then stars[#stars + 1] = stage end
    end
    for _, stage in ipairs(holdings.stages) do
        if stage[1] <= 2 and stage[2] >= 1 then campaign[#campaign + 1] = stage end
    end
    holdings.stages = campaign
    local lists = {
        {"heroes", stored.heroes, {"id", "mid", "level"}},
        {"soldiers", stored.soldiers, {"id", "mid", "level"}},
        {"gears", stored.gears, {"id", "mid", "level", "heroId"}},
        {"mails", mail.mails, {"id", "attachments"}},
        {"friends", friends.friends, {"uid"}},
        {"requests", friends.requests, {1}},
        {"stages", stars, {"type", "chapter", "stage", "stars"}},
    }
    for _, list in ipairs(lists) do
        local name, held, fields = list[1], list[2], list[3]
        local shown = holdings[name]
        if type(shown) == "table" then
            local positional = {}
            for index = 1, #fields do positional[index] = index end
            local game, server = described(shown, positional), described(held, fields)
            if game ~= server then text = text .. (" %s [%s] held by the game, [%s] by the server"):format(name, game, server) end
        end
    end
    return text
end

-- Back to the login scene and in again, in the same game, as a player who doubts the figures would; not while the
-- tutorial holds the home page.
local function sign_in_again()
    if guide.hand() or guide.box() then return false end
    -- A popup may still be open over the home page, and a command that got no answer keeps the touches for 20 s. A
    -- close button that lies under another leads nowhere, so each try starts one further down the list.
    local closes = {"close", "closeBtn", "cancelBtn", "Close", "Cancel", "OK"}
    for try = 1, 15 do
        if sees("ui_circle_button_system") then break end
        local popup = false
        for index = 0, #closes - 1 do
            local close = closes[(try + index) % #closes + 1]
            if not popup and sees(close, {exact = true}) then
                tap(close, {exact = true})
                popup = true
            end
        end
        if not popup then tap("optionsShowBtn") end
        wait(2)
    end
    tap("ui_circle_button_system")
    tap("ui_login_scene")
    tap("startButton")
    wait_until(way_home.at_home, 30, "the home page after another sign-in")
    return true
end

-- The dice differ with the journey too, so that one seed does not give every journey the same first damage.
local DICE = SEED
for index = 1, #JOURNEY do DICE = (DICE * 31 + JOURNEY:byte(index)) % 2147483647 end
-- In the strict run the sign-in comes whole, so that a journey goes on to its screens and takes its damage there.
local SIGN_IN = STRICT and {"authorize", "register", "login", "loadall"} or {}
call("damage", {rate = RATE, seed = DICE, accounts = ACCOUNTS, spared = SPARED, kinds = KINDS, whole = SIGN_IN})

-- In the strict run, after each touch of the journey that followed a damaged answer, once the game is at rest with the
-- reloads that it asked for, what it holds is the server's. A figure that the journey itself set on the server reaches
-- the game only with the next sign-in, and so does an answer that the journey gives in place of the server's: the
-- figures wait for the sign-in that follows. A difference fails the run even where the journey catches the error that
-- it raises.
local judged, cases, edited, broken = 0, 0, nil, nil
if STRICT then
    local edit = edit_account
    function edit_account(...)
        edited = sent_count("login")
        return edit(...)
    end
    local let_go = release
    function release(...)
        let_go(...)
        local count = #damaged()
        if count == judged or (edited and edited == sent_count("login")) then return end
        if not call("signed_in_since_overrides") then return end
        local passed, found = pcall(differences, false)
        -- An answer damaged while the game settled is judged at the next touch, with its reloads.
        if not passed or #damaged() ~= count then return end
        if found ~= "" then
            local _, failure = pcall(fail, "after a damaged reply, the game holds what the server does not:" .. found)
            broken = broken or failure
            error(failure, 0)
        end
        judged, cases = count, cases + 1
    end
end

local file = call("folders").source .. "/tests/journeys/" .. JOURNEY .. ".lua"
local passed, failure = pcall(assert(loadfile(file)))
if broken then error(broken, 0) end
if not passed and matches(tostring(failure), LOST_GAME, true) then fail(tostring(failure)) end
check_problems()

-- With the answers whole again, the player finds the way home. From the login scene a session that a damaged sign-in
-- left unusable may take a restart of the game, as it would take a player; in the tutorial, the way on is where its
-- hand points or its dialogue. Back home, the figures that the damage hid are noted, and another sign-in must show
-- the server's.
call("damage", {rate = 0, seed = DICE, accounts = ACCOUNTS})
local running = pcall(scene)
local note = ""
if running then
    start_server()
    local home = way_home.go()
    if not home and sees("startButton") then
        note = " (restarted from the login scene)"
        relaunch{}
        tap("startButton")
        home = way_home.go()
    end
    -- A stored password that the server refuses, as a journey may set up, leaves the account form as the way on.
    if not home and sees("Account") and (last_reply("login") or ""):match("^login;3") then
        note = note .. " (the account form leads on)"
        home = true
    end
    if not home and (guide.hand() or guide.box()) then
        note = note .. " (the tutorial leads on)"
        home = true
    end
    check_problems()
    if not home then fail("no way back home from " .. scene() .. ": " .. dump(texts())) end
    if way_home.at_home() then
        local hidden = differences(true)
        if hidden ~= "" and STRICT then fail("back home, the figures differ from the server's:" .. hidden) end
        if hidden ~= "" then note = note .. " (hidden by the damage:" .. hidden .. ")" end
        if sign_in_again() then
            local left = differences(true)
            if left ~= "" then fail("after another sign-in the home page still differs from the server:" .. left) end
        end
    end
end
for _, line in ipairs(damaged()) do print("damaged " .. line) end
if STRICT then note = note .. (" (held to the server's at %d touches)"):format(cases) end
print(("damaged_replies %d in %s, seed %d: %s%s"):format(#damaged(), JOURNEY, SEED,
                                                       passed and "the journey passed" or
                                                           tostring(failure):match("[^\n]*"), note))
