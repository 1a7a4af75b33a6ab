-- What the sample activities share: their state from the server, their page and their reward rows.
--
-- The server answers "loadact" with the activity's id, the player's progress and one "section,need,situation" record
-- per section, and "act" with the id, the section and the rewards paid. The rewards of each section come from the
-- table "activities", under "ID_SECTION". State lives on the manager's script value, which lasts as long as it does.

local Activity = {}

local CLAIMABLE, CLAIMED = 1, 2
local FONT = "HYCuYuanJ.TTF"
local CREAM, BROWN = engine.color(255, 240, 200), engine.color(99, 59, 40)
local ROW = engine.size(280, 76)
local LIST_HEIGHT = 262

local function text(key, value)
    return vl.LuaDelegate:get_text(key, value and tostring(value) or "", "", "")
end

local function stateOf(manager, id)
    manager.acts = manager.acts or {}
    manager.acts[id] = manager.acts[id] or {progress = 0, sections = {}}
    return manager.acts[id]
end

local function rewardsOf(id, section)
    local rows = vl.Configs:getInstance():getActivitiesConfig()
    local fields = rows and rows:objectForKey(string.format("%d_%d", id, section))
    return fields and fields:getObjectAtIndex(1) or engine.String:create("")
end

local function countClaimable(state)
    local count = 0
    for _, section in ipairs(state.sections) do
        if section.situation == CLAIMABLE then count = count + 1 end
    end
    return count
end

local function findSection(state, number)
    for _, section in ipairs(state.sections) do
        if section.number == number then return section end
    end
end

local function label(words, size, color, width)
    local made = engine.Label:create(words, FONT, size, engine.size(width or 0, 0))
    made:setColor(color)
    return made
end

local function drawPage(id, options, manager, layer)
    local state = stateOf(manager, id)
    layer:removeAllChildren()
    local title = label(text(options.title), 16, CREAM)
    title:setAnchorPoint(engine.point(0.5, 0.5))
    title:setPosition(160, 364)
    layer:addChild(title)
    local about = label(text(options.description), 11, CREAM, 280)
    about:setAnchorPoint(engine.point(0.5, 1))
    about:setPosition(160, 352)
    layer:addChild(about)

    local rows = engine.Array:create()
    for _, section in ipairs(state.sections) do
        local reward = vl.ActReward:create(rewardsOf(id, section.number), section.number, section.need,
                                           section.situation, id)
        rows:addObject(vl.ActivitiesItem:create(reward))
    end
    local list = vl.PageView:create(engine.size(ROW.width, LIST_HEIGHT), ROW, rows)
    list:setColumns(1)
    list:setRows(math.max(rows:count(), 1))
    list:setIsSinglePage(true)
    list:hidePageNum()
    list:hideScrollBar()
    list:show(0)
    list:setPosition(20, 26)
    layer:addChild(list)
    if options.decorate then options.decorate(layer, state) end
end

-- Defines the entry functions of activity `id`. Options: the text keys `title`, `description` and `need`
-- (formatted with a section's need), an optional `progress` key, `icon` for a home-page button, and `decorate`, which
-- adds to the page.
function Activity.define(id, options)
    local name = function(suffix) return string.format("act%d_%s", id, suffix) end

    _G[name("isValid")] = function(manager, endTime)
        if vl.Utils:getSystemTime() >= endTime:getValue() then return 0 end
        if options.icon then vl.LuaDelegate:pushIcon(string.format("activities%d.lua", id), name("showIcon"), name("icon")) end
        return 1
    end

    _G[name("showIcon")] = function(icon)
        icon:removeAllChildren()
        local button = engine.MenuItemSprite:create(engine.Sprite:createWithFrameName(options.icon))
        button:setName(name("icon"))
        button:setCallback(function() vl.LuaDelegate:leadtoAct(id) end)
        local menu = engine.Menu:create(button)
        menu:setPosition(0, 0)
        icon:addChild(menu)
        return 1
    end

    _G[name("onLoadAct")] = function(manager, fields)
        local state = stateOf(manager, id)
        state.progress = tonumber(fields:getObjectAtIndex(2):getCString()) or 0
        state.sections = {}
        local count = tonumber(fields:getObjectAtIndex(3):getCString()) or 0
        for i = 1, math.min(count, fields:count() - 4) do
            local parts = {}
            for part in string.gmatch(fields:getObjectAtIndex(3 + i):getCString(), "[^,]+") do
                parts[#parts + 1] = tonumber(part)
            end
            state.sections[#state.sections + 1] = {number = parts[1], need = parts[2], situation = parts[3]}
        end
        manager:updateNewCompletedActNum(id, countClaimable(state))
        vl.LuaDelegate:dispatchCustomEvent(manager:getRefreshEvents(id), engine.Dictionary:create())
    end

    -- The rewards that a claim paid reach the account here, once, whichever row claimed.
    _G[name("onAct")] = function(manager, fields)
        local state = stateOf(manager, id)
        local section = findSection(state, tonumber(fields:getObjectAtIndex(2):getCString()))
        if section then section.situation = CLAIMED end
        local count = tonumber(fields:getObjectAtIndex(3):getCString()) or 0
        local bag = vl.ItemManager:getInstance()
        for i = 1, math.min(count, fields:count() - 4) do
            local n = {}
            for part in string.gmatch(fields:getObjectAtIndex(3 + i):getCString(), "[^,]+") do n[#n + 1] = tonumber(part) end
            bag:process_Add_Item_To_User(n[1], n[2], n[3] or 0, n[4] or 0)
        end
        manager:updateNewCompletedActNum(id, countClaimable(state))
    end

    _G[name("showAct")] = function(manager, layer) drawPage(id, options, manager, layer) end

    _G[name("cleanTexture")] = function() end

    _G[name("showAct_Item")] = function(row)
        local view = row:setUI("template_act_row.plist")
        row:addChild(view)
        view:setText("need", text(options.need, row:getSectionLevel()))
        if options.progress then
            local state = stateOf(vl.ActivitiesManager:getInstance(), id)
            view:setText("progress", text(options.progress, state.progress))
        end
        row:setSituation(row:getReward():getSituation())
    end

    _G[name("refreshAct_Item")] = function(row)
        local section = findSection(stateOf(vl.ActivitiesManager:getInstance(), id), row:getSectionID())
        if section then row:setSituation(section.situation) end
    end

    _G[name("onAchieveReward")] = function(row) row:setSituation(CLAIMED) end
end

Activity.text, Activity.label = text, label
return Activity
