/*
 * Hands the setting up of a page view and the answer to a selected cell to functions of one Lua
 * script.
 */
#include "ui/list/LuaCustomPageView.h"

#include "core/LuaDelegate.h"

namespace {
constexpr char kScriptType[] = "LuaCustomPageView";
}

LuaCustomPageView* LuaCustomPageView::create(const std::string& luafile, const std::string& prefix) {
    auto* view = make<LuaCustomPageView>();
    // Comes first, as the call below takes its function name from data_.
    view->data_.setScript(luafile, prefix);
    LuaDelegate::lua_direct_call_noret_func(luafile, view->data_.function("pageview_init"), {{view, kScriptType}});
    return view;
}

void LuaCustomPageView::select(PageViewItem* item) {
    LuaDelegate::lua_direct_call_noret_func(data_.file(), data_.function("pageview_select_handler"),
                                            {{this, kScriptType}, {item, "PageViewItem"}});
}
