#include "engine/lua/Limits.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/base/Quit.h"
#include "engine/lua/Api.h"

namespace engine::lua {
namespace {

constexpr size_t kBytesPerMegabyte = size_t{1} << 20;

enum class Stop { kNone, kInstructions, kSeconds, kMemory, kQuitting };

using Timer = std::chrono::steady_clock;

struct Budget {
    Limits limits;
    size_t bytes = 0;
    int depth = 0;
    uint64_t instructions = 0;
    Timer::time_point began;
    Stop stop = Stop::kNone;
    bool told = false;
};

Budget& budget() {
    static Budget instance;
    return instance;
}

void* allocate(void*, void* block, size_t oldSize, size_t newSize) {
    Budget& spent = budget();
    if (newSize == 0) {
        std::free(block);
        spent.bytes -= oldSize;
        return nullptr;
    }
    // Shrinking must never fail, and a call that is already stopped gets nothing more.
    const bool grows = newSize > oldSize;
    if (grows && spent.depth > 0 &&
        (spent.stop == Stop::kMemory || spent.bytes - oldSize + newSize > spent.limits.bytes)) {
        if (spent.stop == Stop::kNone) spent.stop = Stop::kMemory;
        return nullptr;
    }
    void* moved = std::realloc(block, newSize);
    if (moved) spent.bytes = spent.bytes - oldSize + newSize;
    return moved;
}

void count(lua_State* L, lua_Debug*) {
    Budget& spent = budget();
    if (spent.depth == 0) return;
    spent.instructions += kInstructionStep;
    if (spent.stop == Stop::kNone && spent.instructions > spent.limits.instructions) spent.stop = Stop::kInstructions;
    if (spent.stop == Stop::kNone && Timer::now() - spent.began > std::chrono::duration<double>(spent.limits.seconds)) {
        spent.stop = Stop::kSeconds;
    }
    // Whatever the call may still spend, the game is ending: a short script finishes before the next step.
    if (spent.stop == Stop::kNone && quitRequested()) spent.stop = Stop::kQuitting;
    // Raised again at every step once stopped, so that a script that catches the error gains nothing by it.
    if (spent.stop != Stop::kNone) luaL_error(L, "the script was stopped");
}

}  // namespace

void setLimits(const Limits& limits) {
    budget().limits = limits;
}

const Limits& limits() {
    return budget().limits;
}

size_t bytesInUse() {
    return budget().bytes;
}

lua_State* newLimitedState() {
    lua_State* L = lua_newstate(allocate, nullptr);
    if (!L) std::abort();
    // Compiled code does not count its instructions: only the interpreter can be stopped.
    luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    lua_sethook(L, count, LUA_MASKCOUNT, kInstructionStep);
    return L;
}

CallScope::CallScope(lua_State* L) : L_(L) {
    Budget& spent = budget();
    if (spent.depth++ > 0) return;
    spent.instructions = 0;
    spent.began = Timer::now();
    spent.stop = Stop::kNone;
    spent.told = false;
}

CallScope::~CallScope() {
    Budget& spent = budget();
    if (--spent.depth > 0 || spent.stop == Stop::kNone) return;
    spent.stop = Stop::kNone;
    lua_gc(L_, LUA_GCCOLLECT, 0);
}

bool isStopped() {
    return budget().stop != Stop::kNone;
}

std::string takeStopReason() {
    Budget& spent = budget();
    if (spent.stop == Stop::kNone || std::exchange(spent.told, true)) return {};
    if (spent.stop == Stop::kInstructions) {
        return fmt::format("ran past its limit of {} instructions", spent.limits.instructions);
    }
    if (spent.stop == Stop::kSeconds) return fmt::format("ran past its limit of {} s", spent.limits.seconds);
    if (spent.stop == Stop::kQuitting) return "was still running when the game was asked to end";
    return fmt::format("grew past its limit of {} MB", spent.limits.bytes / kBytesPerMegabyte);
}

}  // namespace engine::lua
