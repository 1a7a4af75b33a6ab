#include "app/ActIcon.h"

#include "core/LuaDelegate.h"

bool ActIcon::init(const std::string& luaFile, const std::string& luaFunc, const std::string& iconKey) {
    luaFile_ = luaFile;
    luaFunc_ = luaFunc;
    iconKey_ = iconKey;
    return true;
}

bool ActIcon::show() {
    return LuaDelegate::lua_direct_call_ret_int_func(luaFile_, luaFunc_, {{this, "ActIcon"}}) >= 1;
}
