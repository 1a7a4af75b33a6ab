#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct lua_State;

/// What one call from native code into scripts may spend. A downloaded script is not trusted to end, nor to stay
/// small, so each call that the game makes runs under a budget of instructions and of memory; a call made from inside
/// a script's call shares the budget of the outermost one. A script that passes either, or that still runs when the
/// game is asked to end, is stopped by an error that its own `pcall` cannot keep, and the call fails.
namespace engine::lua {

struct Limits {
    /// Counted in steps of kInstructionStep, so a loop is stopped at most one step late.
    uint64_t instructions = 200'000'000;
    /// Looked at in the same steps. Some library functions do much in one instruction, which the count misses.
    double seconds = 3;
    /// What the whole state may hold while a call runs; outside calls it may grow, so that native code never meets
    /// an allocation failure it cannot handle.
    size_t bytes = size_t{256} << 20;
};

inline constexpr int kInstructionStep = 10'000;

void setLimits(const Limits& limits);
const Limits& limits();

/// The bytes that the state holds now.
size_t bytesInUse();

/// Creates the state with the counting allocator and the instruction hook.
lua_State* newLimitedState();

/// Opens the budget when it is the outermost one. Calls must nest as scopes do.
class CallScope {
public:
    explicit CallScope(lua_State* L);
    /// The outermost scope of a stopped call gives back what the garbage collector can.
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    lua_State* L_;
};

/// Whether the running call has passed a limit. It then fails, whatever the script does.
bool isStopped();
/// What was passed, for the log: empty while the call is within its limits, and once it has been told.
std::string takeStopReason();

}  // namespace engine::lua
