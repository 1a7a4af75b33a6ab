#pragma once

struct lua_State;

namespace engine::lua {

inline constexpr const char* kEngineModule = "engine";

/// Binds what scripts may use of the engine.
void openEngineModule(lua_State* L);

// Its parts, in the order in which they depend on each other.
void bindBasics(lua_State* L);
void bindNodes(lua_State* L);
void bindPictures(lua_State* L);
void bindWidgets(lua_State* L);
void bindActions(lua_State* L);

}  // namespace engine::lua
