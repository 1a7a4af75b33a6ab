/*
 * Pins a Lua function in the registry, under one reference that copies share until the last one
 * dies.
 */
#include "engine/lua/Function.h"

#include "engine/lua/Api.h"
#include "engine/lua/Objects.h"
#include "engine/lua/State.h"

namespace engine::lua {

/// Keeps the function from the garbage collector.
struct Function::Anchor {
    explicit Anchor(lua_State* L) : reference(luaL_ref(L, LUA_REGISTRYINDEX)) {}
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;
    ~Anchor() { luaL_unref(state(), LUA_REGISTRYINDEX, reference); }

    int reference;
};

Function::Function(lua_State* L, int index) {
    // `luaL_ref` pops what it stores, so this copy keeps the caller's stack unchanged.
    lua_pushvalue(L, index);
    anchor_ = std::make_shared<Anchor>(L);
}

void Function::operator()(Ref* argument) const {
    push(state());
    // A null argument is pushed as nil, so the count of 1 still holds.
    pushObject(state(), argument);
    call(1, 0);
}

void Function::push(lua_State* L) const {
    lua_rawgeti(L, LUA_REGISTRYINDEX, anchor_->reference);
}

}  // namespace engine::lua
