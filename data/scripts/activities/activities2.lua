-- Honour Festival: prizes for exchanges made in the Honour Exchange, with a button that leads there.

local Activity = require("Activity")
local HONOR_EXCHANGE = 27

local function addWayToExchange(layer)
    local button = vl.TextureUtils:getMenuItemWithCaption(Activity.text("ui_act_2_goto"))
    button:setName("toExchange")
    button:setCallback(function()
        layer:getParent():removeFromParent()
        vl.LuaDelegate:dispatchInt("event_push_content", HONOR_EXCHANGE)
    end)
    local menu = engine.Menu:create(button)
    menu:setPosition(160, 306)
    layer:addChild(menu)
end

Activity.define(2, {
    title = "ui_act_2_title",
    description = "ui_act_2_desc",
    need = "ui_act_2_need",
    progress = "ui_act_2_progress",
    decorate = addWayToExchange,
})
