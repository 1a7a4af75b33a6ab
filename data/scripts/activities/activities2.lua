-- Honour Festival: prizes for exchanges made in the Honour Exchange, with a button that leads there.

local Activity = require("Activity")
local HONOR_EXCHANGE = 27

local function addWayToExchange(layer)
    local picture = function(name) return engine.Sprite:createWithFrameName(name) end
    local button = engine.MenuItemSprite:create(picture("ui_main_button_middle_large.png"),
                                                picture("ui_main_button_middle_large_touched.png"))
    button:setName("toExchange")
    local caption = Activity.label(Activity.text("ui_act_2_goto"), 13, engine.color(255, 255, 255))
    caption:setAnchorPoint(engine.point(0.5, 0.5))
    caption:setPosition(button:getWidth() / 2, button:getHeight() / 2 + 2)
    button:addChild(caption)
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
