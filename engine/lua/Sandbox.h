#pragma once

struct lua_State;

namespace engine::lua {

/// Opens the part of the standard library that is safe for downloaded scripts: nothing in it reaches the file system
/// outside the search paths, other programs, native code or bytecode.
void openSandbox(lua_State* L);

}  // namespace engine::lua
