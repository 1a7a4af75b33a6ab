#pragma once

#include <string>

#include "ui/list/PageViewItem.h"
#include "ui/list/ScriptData.h"

/// A cell that a script sets up in PREFIXpageviewitem_init and draws in PREFIXpageviewitem_show.
class LuaCustomPageViewItem : public PageViewItem {
public:
    static LuaCustomPageViewItem* create(const std::string& luafile, const std::string& funcPrefix, int itemId);
    bool initWithLua(const std::string& luafile, const std::string& funcPrefix, int itemId);

    Dictionary* getData() const { return data_.values(); }
    /// The function of the cell's script is called, while the cell is on stage, with the cell and the event's object.
    void registerEventListener(const std::string& eventName, const std::string& luaFunction);
    /// The function is called with the cell and the menu item.
    void registerMenuCallback(MenuItem* menuItem, const std::string& luaFunction);

    void show() override;
    using PageViewItem::onSelect;
    /// The form that scripts see; taps go through the one that takes a touch.
    bool onSelect() { return false; }

private:
    void callScript(const std::string& function, Ref* argument);

    ScriptData data_{"funcPrefix"};
};
