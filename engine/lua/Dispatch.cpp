#include "engine/lua/Dispatch.h"

#include <fmt/format.h>

#include "engine/lua/Api.h"
#include "engine/lua/Objects.h"

namespace engine::lua {
namespace {

std::deque<BoundFunction>& functions() {
    static std::deque<BoundFunction> all;
    return all;
}

RefusalObserver refusalObserver;

int firstArgument(const Overload& overload) {
    return overload.receiver == Receiver::kNone ? 1 : 2;
}

bool fits(lua_State* L, const Overload& overload, int count) {
    const int declared = static_cast<int>(overload.parameters.size());
    if (count < overload.requiredCount() || (count > declared && !overload.variadic)) return false;
    for (int i = 0; i < std::min(count, declared); ++i) {
        const int index = firstArgument(overload) + i;
        if (!overload.parameters[i](L, index) || (overload.refusesNil && lua_isnil(L, index))) return false;
    }
    return true;
}

int tryOverload(lua_State* L, const Overload& overload) {
    const int count = lua_gettop(L) + 1 - firstArgument(overload);
    if (!fits(L, overload, count)) return Overload::kRefused;
    for (size_t i = count - overload.requiredCount(); i < overload.defaults.size(); ++i) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, overload.defaults[i]);
    }
    // The call may drop the last other reference to its own object.
    const RefPtr<Ref> held = toObject(L, 1);
    return overload.invoke(L, overload);
}

std::string describeCall(lua_State* L, const BoundFunction& function) {
    std::vector<std::string> arguments;
    for (int index = 1; index <= lua_gettop(L); ++index) arguments.push_back(describeValue(L, index));
    luaL_where(L, 1);
    const std::string place = lua_tostring(L, -1);
    lua_pop(L, 1);
    return fmt::format("{}{}.{}({})", place, function.table, function.name, fmt::join(arguments, ", "));
}

int dispatch(lua_State* L) {
    const auto& function = *static_cast<const BoundFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
    const int top = lua_gettop(L);
    for (const Overload& overload : function.overloads) {
        const int results = tryOverload(L, overload);
        if (results != Overload::kRefused) return results;
        lua_settop(L, top);
    }
    if (refusalObserver) refusalObserver(describeCall(L, function));
    return 0;
}

BoundFunction& findOrPublish(lua_State* L, const char* module, const char* table, const char* name) {
    // The functions of one table are bound together, so only the latest ones can have this name.
    std::deque<BoundFunction>& all = functions();
    for (auto function = all.rbegin(); function != all.rend() && function->table == table; ++function) {
        if (function->name == name) return *function;
    }

    all.push_back({module, table, name, {}});
    const int top = lua_gettop(L);
    tolua_beginmodule(L, nullptr);
    for (const char* level : {module, table}) {
        tolua_module(L, level, 0);
        tolua_beginmodule(L, level);
    }
    lua_pushstring(L, name);
    lua_pushlightuserdata(L, &all.back());
    lua_pushcclosure(L, dispatch, 1);
    lua_rawset(L, -3);
    lua_settop(L, top);
    return all.back();
}

}  // namespace

const std::deque<BoundFunction>& boundFunctions() {
    return functions();
}

void setRefusalObserver(RefusalObserver observer) {
    refusalObserver = std::move(observer);
}

Overload& addOverload(lua_State* L, const char* module, const char* table, const char* name, Overload overload,
                      int defaultCount) {
    overload.defaults.resize(defaultCount);
    for (int i = defaultCount - 1; i >= 0; --i) overload.defaults[i] = luaL_ref(L, LUA_REGISTRYINDEX);
    return findOrPublish(L, module, table, name).overloads.emplace_back(std::move(overload));
}

}  // namespace engine::lua
