#pragma once

#include <string>
#include <string_view>

struct lua_State;

/// Both functions push the compiled chunk, or an error message when they return false. Neither accepts bytecode.
namespace engine::lua {

bool loadText(lua_State* L, std::string_view source, const std::string& chunkName);
/// Finds the file through the search paths, and compiles each version of it once.
bool loadFile(lua_State* L, const std::string& file);

/// Whether a script may name this file: it must stay inside the search paths.
bool isScriptPath(std::string_view file);

}  // namespace engine::lua
