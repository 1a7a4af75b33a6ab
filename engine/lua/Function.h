#pragma once

#include <memory>

#include "engine/base/Ref.h"

struct lua_State;

namespace engine::lua {

/// A Lua function that native code keeps, to call it later. Copies share it.
class Function {
public:
    Function(lua_State* L, int index);

    /// An error is logged and goes no further.
    void operator()(Ref* argument) const;
    /// For calls with other arguments: follow it with `lua::call`.
    void push(lua_State* L) const;

private:
    struct Anchor;

    std::shared_ptr<const Anchor> anchor_;
};

}  // namespace engine::lua
