#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct lua_State;

namespace driver {

using Json = nlohmann::json;

/// A journey's Lua state, which has nothing to do with the game's. Its one way out is `native(name, arguments)`.
/// Tables cross as JSON: an empty one as a list, and the global `null` as null.
class Script {
public:
    /// What it throws becomes a Lua error.
    using Native = std::function<Json(const std::string& name, const Json& arguments)>;

    explicit Script(Native native);

    /// Runs a file with one text as its `...`. Gives the error, or nothing when all went well.
    std::optional<std::string> run(const std::filesystem::path& file, const std::string& argument);

private:
    static int callNative(lua_State* lua);

    Native native_;
    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

}  // namespace driver
