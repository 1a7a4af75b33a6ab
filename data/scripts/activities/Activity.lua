-- What the sample activities share: their state from the server, their page and their reward rows.
--
-- The server answers "loadact" with the activity's id, the player's progress and one "section,need,situation" record
-- per section, and "act" with the id, the section and the rewards paid. The rewards of each section come from the
-- table "activities", under "ID_SECTION". State lives on the manager's script value, which lasts as long as it does.

local Activity = {}

local CLAIMABLE, CLAIMED = 1, 2
local FONT = "HYCuYuanJ.TTF"
local CREAM = engine.color(255, 240, 200)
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

-- The home page's button waits until the tutorial is over, which is before the first feature opens.
local function pastTheTutorial()
    local firstFeature = vl.Configs:getInstance():getSystemConfig("function_friends_level")
    return vl.Player:getInstance():getLevel() >= firstFeature
end

-- The numbers of a record such as "2,15,1".
local function numbers(record)
    local found = {}
    for part in string.gmatch(record, "[^,]+") do found[#found + 1] = tonumber(part) or 0 end
    return found
end

-- Field `index` of a reply, 0 when the reply was cut short, and the records that the count in a field announces.
local function field(fields, index)
    local value = fields:getObjectAtIndex(index)
    return value and tonumber(value:getCString()) or 0
end

local function records(fields, countIndex)
    local found = {}
    for i = 1, math.min(field(fields, countIndex), fields:count() - countIndex - 1) do
        found[i] = numbers(fields:getObjectAtIndex(countIndex + i):getCString())
    end
    return found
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
        if options.icon and pastTheTutorial() then
            vl.LuaDelegate:pushIcon(string.format("activities%d.lua", id), name("showIcon"), name("icon"))
        end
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
        state.progress = field(fields, 2)
        state.sections = {}
        for i, section in ipairs(records(fields, 3)) do
            state.sections[i] = {number = section[1], need = section[2] or 0, situation = section[3] or 0}
        end
        manager:updateNewCompletedActNum(id, countClaimable(state))
        vl.LuaDelegate:dispatchCustomEvent(manager:getRefreshEvents(id), engine.Dictionary:create())
    end

    -- The rewards that a claim paid reach the account here, once, whichever row claimed.
    _G[name("onAct")] = function(manager, fields)
        local state = stateOf(manager, id)
        local section = findSection(state, field(fields, 2))
        if section then section.situation = CLAIMED end
        local bag = vl.ItemManager:getInstance()
        for _, reward in ipairs(records(fields, 3)) do
            bag:process_Add_Item_To_User(reward[1], reward[2] or 0, reward[3] or 0, reward[4] or 0)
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
