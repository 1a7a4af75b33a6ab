#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct lua_State;

/// The call protocol, the same for every bound function. The overloads of a name are tried in the order they were
/// bound; the first whose count and argument kinds fit is called, with defaults for the omitted arguments. When none
/// fits, or the object is missing, dead or of another class, the call is refused: it does nothing, returns nothing and
/// raises no error.
namespace engine::lua {

/// What stands before the arguments.
enum class Receiver {
    kObject,      ///< `node:setTag(1)`
    kClassTable,  ///< `engine.Node:create()`; the table is not looked at.
    kNone,        ///< `engine.act.delay(1)`
};

using Acceptor = bool (*)(lua_State* L, int index);

/// One native signature behind a Lua name.
struct Overload {
    static constexpr int kRefused = -1;

    /// Refuses nil arguments, for a function that cannot take a null object.
    void refuseNil() { refusesNil = true; }

    int requiredCount() const { return static_cast<int>(parameters.size() - defaults.size()); }

    Receiver receiver = Receiver::kObject;
    std::span<const Acceptor> parameters;
    bool variadic = false;
    /// Shared by all functions of one signature. Returns the number of results, or kRefused.
    int (*invoke)(lua_State* L, const Overload& overload) = nullptr;
    /// The function or member pointer that `invoke` calls.
    std::array<std::byte, 2 * sizeof(void*)> target{};
    std::vector<int> defaults;  // Registry references.
    bool refusesNil = false;
};

struct BoundFunction {
    std::string module;
    std::string table;
    std::string name;
    std::vector<Overload> overloads;
};

/// Everything that has been bound, in order.
const std::deque<BoundFunction>& boundFunctions();

/// Refusals are silent; this lets tests and tools see them, as "attack.lua:3: Node.setTag(Sprite, nil)".
using RefusalObserver = std::function<void(const std::string& call)>;
void setRefusalObserver(RefusalObserver observer);

/// Adds an overload to `module.table.name`, taking its defaults from the top of the stack.
Overload& addOverload(lua_State* L, const char* module, const char* table, const char* name, Overload overload,
                      int defaultCount);

}  // namespace engine::lua
