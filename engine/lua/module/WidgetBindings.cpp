/*
 * Binds labels, menu items and menus for scripts. The item classes build on MenuItem, from which
 * scripts take setCallback: an item is created without a callback and gets it afterwards. MenuItem
 * therefore has to be bound before MenuItemSprite and MenuItemLabel, and the nodes and layers of
 * bindNodes before all of these.
 */
#include "engine/lua/Binding.h"
#include "engine/lua/module/EngineModule.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace engine::lua {
namespace {

void bindLabel(lua_State* L) {
    Class<Label, Node> bind(L, kEngineModule, "Label");
    // The values stand for the last three parameters: an empty size, left, top.
    BIND(Label, create, Size(), HAlign::kLeft, VAlign::kTop);
    BIND_PROPERTY(Label, String);
    BIND_PROPERTY(Label, FontSize);
    BIND_PROPERTY(Label, Dimensions);
    BIND(Label, setAlignment);
    BIND(Label, enableOutline, 1);
}

void bindAtlasLabel(lua_State* L) {
    Class<AtlasLabel, Node> bind(L, kEngineModule, "AtlasLabel");
    BIND_PROPERTY(AtlasLabel, String);
}

void bindMenuItem(lua_State* L) {
    Class<MenuItem, Node> bind(L, kEngineModule, "MenuItem");
    bind.staticMethod("create", [] { return MenuItem::create(); });
    bind.method("setCallback", [](MenuItem& item, const Function& callback) { item.setCallback(callback); });
    BIND(MenuItem, isEnabled);
    BIND(MenuItem, setEnabled);
    BIND(MenuItem, activate);
}

// Narrows the factory to the three pictures; the empty braces leave out the callback, which a
// script sets later.
MenuItemSprite* createSpriteItem(Node* normal, Node* selected, Node* disabled) {
    return MenuItemSprite::create(normal, selected, disabled, {});
}

void bindMenuItemSprite(lua_State* L) {
    Class<MenuItemSprite, MenuItem> bind(L, kEngineModule, "MenuItemSprite");
    // The two nulls are for `selected` and `disabled`, so that `create(normal)` will do.
    bind.staticMethod("create", createSpriteItem, nullptr, nullptr);
    BIND_PROPERTY(MenuItemSprite, NormalImage);
    BIND_PROPERTY(MenuItemSprite, SelectedImage);
    BIND_PROPERTY(MenuItemSprite, DisabledImage);
}

void bindMenuItemLabel(lua_State* L) {
    Class<MenuItemLabel, MenuItem> bind(L, kEngineModule, "MenuItemLabel");
    bind.staticMethod("create", [](Node* label) { return MenuItemLabel::create(label); });
    BIND_PROPERTY(MenuItemLabel, Label);
    BIND(MenuItemLabel, setString);
}

void bindMenu(lua_State* L) {
    Class<Menu, Layer> bind(L, kEngineModule, "Menu");
    bind.staticMethod("create", [] { return Menu::create(); });
    // `Menu.create(a, b)` arrives here with its items gathered into one list; the form above
    // serves an empty menu.
    bind.staticMethod("create", [](const Rest<MenuItem*>& items) { return Menu::create(items); });
    BIND(Menu, isEnabled);
    BIND(Menu, setEnabled);
    BIND(Menu, alignItemsHorizontally, 5);
    BIND(Menu, alignItemsVertically, 5);
}

}  // namespace

void bindWidgets(lua_State* L) {
    bindLabel(L);
    bindAtlasLabel(L);
    bindMenuItem(L);
    bindMenuItemSprite(L);
    bindMenuItemLabel(L);
    bindMenu(L);
}

}  // namespace engine::lua
