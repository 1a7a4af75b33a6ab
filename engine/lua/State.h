#pragma once

#include <string>
#include <string_view>

struct lua_State;

/// The one sandboxed Lua state, with the module `engine` in it. Main thread only.
/// Every script error is logged under kLogTag, with its file and line, and leaves the stack as it was.
namespace engine::lua {

inline constexpr std::string_view kLogTag = "lua";

/// Created on first use; it lives as long as the process.
lua_State* state();

/// Runs a file found through the search paths. It is compiled again only when it has changed.
bool runFile(const std::string& file);
bool runText(std::string_view source, const std::string& chunkName = "text");

/// Calls the function that lies below its arguments on the stack, in protected mode, and leaves its results.
bool call(int argumentCount, int resultCount);

/// How many runs and calls have failed so far, stopped ones included: a caller compares two readings.
unsigned failureCount();

}  // namespace engine::lua
