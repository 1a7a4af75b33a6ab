/*
 * Lets a Lua script build and draw a list cell and answer its events and menu taps. The item id is
 * kept in the cell's dictionary, from which show reads it back, and the calls for init, show and
 * events go through callScript, which passes the cell first.
 */
#include "ui/list/LuaCustomPageViewItem.h"

#include "core/LuaDelegate.h"
#include "engine/values/Dictionary.h"
#include "engine/values/Integer.h"

namespace {
constexpr char kScriptType[] = "LuaCustomPageViewItem";
constexpr char kItemIdKey[] = "itemid";
}  // namespace

LuaCustomPageViewItem* LuaCustomPageViewItem::create(const std::string& luafile, const std::string& funcPrefix,
                                                     int itemId) {
    auto* item = make<LuaCustomPageViewItem>();
    item->initWithLua(luafile, funcPrefix, itemId);
    return item;
}

bool LuaCustomPageViewItem::initWithLua(const std::string& luafile, const std::string& funcPrefix, int itemId) {
    data_.setScript(luafile, funcPrefix);
    getData()->set(kItemIdKey, Integer::create(itemId));
    callScript(data_.function("pageviewitem_init"), Integer::create(itemId));
    return true;
}

void LuaCustomPageViewItem::show() {
    callScript(data_.function("pageviewitem_show"), getData()->at(kItemIdKey));
}

void LuaCustomPageViewItem::registerEventListener(const std::string& eventName, const std::string& luaFunction) {
    // luaFunction is captured by value, since the event comes when the caller's string may be
    // gone.
    listen(eventName, [this, luaFunction](Event* event) { callScript(luaFunction, event->getObject()); });
}

void LuaCustomPageViewItem::registerMenuCallback(MenuItem* menuItem, const std::string& luaFunction) {
    LuaDelegate::registerMenuCallback(menuItem, this, kScriptType, data_.file(), luaFunction);
}

void LuaCustomPageViewItem::callScript(const std::string& function, Ref* argument) {
    LuaDelegate::Args arguments{{this, kScriptType}};
    // A null object is left out, so the function then gets the cell alone.
    if (argument) arguments.emplace_back(argument);
    LuaDelegate::lua_direct_call_noret_func(data_.file(), function, arguments);
}
