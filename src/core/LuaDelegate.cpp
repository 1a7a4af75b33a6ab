/*
 * Carries calls both ways between the game and its scripts. Outward, a global function is looked
 * up by name and called with the pushed arguments; the typed variants read one result off the Lua
 * stack, and the direct ones run a file first. Running a file also performs the one-time
 * registration, so the modules must be installed before that. Inward, scripts reach toasts, texts,
 * commands and events, and the functions they register are kept as a file name, a function name
 * and a weakly held target.
 */
#include "core/LuaDelegate.h"

#include <map>

#include "core/EngineTypes.h"
#include "core/NetManager.h"
#include "core/Toast.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/lua/Containers.h"
#include "engine/lua/Convert.h"
#include "engine/lua/Limits.h"
#include "engine/lua/State.h"
#include "engine/services/Settings.h"
#include "engine/values/Dictionary.h"
#include "engine/widgets/MenuItem.h"

namespace lua = engine::lua;

namespace {

constexpr int kListenerPriority = 1;

// What one call into the scripts may spend, where the defaults are too tight for a device. A value of 0 or less, or
// none, keeps the default.
constexpr char kInstructionLimitKey[] = "script-instruction-limit";
constexpr char kMemoryLimitKey[] = "script-memory-limit-mb";
constexpr size_t kBytesPerMegabyte = size_t{1} << 20;

// Read only once, by the first register_lua_engine; modules set after that are never declared to
// scripts.
LuaDelegate::Modules gameModules = nullptr;

// Starts from the limits in force, so that a setting that is absent or not positive leaves its
// limit unchanged. A memory setting of 64 becomes 67108864 bytes.
void applyLimitSettings() {
    lua::Limits limits = lua::limits();
    if (const int instructions = engine::settings::getInteger(kInstructionLimitKey); instructions > 0) {
        limits.instructions = static_cast<uint64_t>(instructions);
    }
    if (const int megabytes = engine::settings::getInteger(kMemoryLimitKey); megabytes > 0) {
        limits.bytes = static_cast<size_t>(megabytes) * kBytesPerMegabyte;
    }
    lua::setLimits(limits);
}

/// The fixed-priority listeners that scripts have added, by group id.
std::map<std::string, std::vector<WeakPtr<Listener>>>& getListeners() {
    // Weak, so that a group does not keep listeners alive and one that has died can be recognised
    // and skipped.
    static std::map<std::string, std::vector<WeakPtr<Listener>>> groups;
    return groups;
}

// The check is passed over for a null object, an unknown type name or a type without a test. A
// mismatch does not stop the call.
void pushArgument(lua_State* L, const LuaArg& argument) {
    const lua::ScriptType* expected = argument.object ? lua::findType(argument.type) : nullptr;
    if (expected && expected->includes && !expected->includes(argument.object)) {
        engine::log::warning(lua::kLogTag, "an argument is not the {} that it is said to be", argument.type);
    }
    lua::pushObject(L, argument.object);
}

// A failed call gives a value-initialised result, 0 or null. On success the one requested result
// is on top of the stack; it is popped after reading, so that repeated calls do not fill the
// stack.
template <class Result>
Result callForResult(const std::string& function, const LuaDelegate::Args& args, Result (*read)(lua_State*, int)) {
    if (!LuaDelegate::lua_call_func(function, 1, args)) return {};
    lua_State* L = lua::state();
    const Result result = read(L, lua_gettop(L));
    lua_pop(L, 1);
    return result;
}

/// A script function to call later with a target, which it does not keep alive: a target usually owns its callbacks.
class ScriptCallback {
public:
    ScriptCallback(Ref* target, std::string type, std::string file, std::string function)
        : target_(target),
          hasTarget_(target != nullptr),
          type_(std::move(type)),
          file_(std::move(file)),
          function_(std::move(function)) {}

    /// Calls `function(node, target, detail)`. Null ones are left out, but without a node the target keeps its place.
    void operator()(Node* node, Ref* detail) const {
        // The strong pointer keeps the target alive until the script returns, even if the script
        // drops the last other reference to it.
        const RefPtr<Ref> target = target_.lock();
        if (hasTarget_ && !target) return;

        LuaDelegate::Args args;
        if (node) args.emplace_back(node);
        // With neither node nor target, a nil goes first and the detail stays the second argument:
        // (nil, detail). With a node and no target the script gets (node, detail).
        if (target || !node) args.emplace_back(target.get(), type_);
        if (detail) args.emplace_back(detail);
        // Copies, because the script may replace the callback that is running.
        LuaDelegate::lua_direct_call_noret_func(std::string(file_), std::string(function_), args);
    }

private:
    WeakPtr<Ref> target_;
    // Tells a target that has died from one that was never given. The weak pointer is empty in
    // both cases, but only a death cancels the call.
    bool hasTarget_;
    std::string type_;
    std::string file_;
    std::string function_;
};

}  // namespace

void LuaDelegate::setModules(Modules modules) {
    gameModules = modules;
}

void LuaDelegate::register_lua_engine() {
    static bool registered = false;
    // The flag is raised before the modules run, so a nested call during registration returns at
    // once.
    if (std::exchange(registered, true)) return;
    applyLimitSettings();
    if (gameModules) gameModules(lua::state());
}

// Does not register anything itself, unlike lua_call_file, so the function must come from a script
// that has already run.
bool LuaDelegate::lua_call_func(const std::string& function, int resultCount, const Args& args) {
    lua_State* L = lua::state();
    const int argumentCount = static_cast<int>(args.size());
    // Room is reserved before anything is pushed, so a refusal leaves the stack as it was.
    if (!lua_checkstack(L, argumentCount + LUA_MINSTACK)) return false;

    // Read raw: a script can give the globals a metatable that raises errors.
    lua::push(L, function);
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        engine::log::warning(lua::kLogTag, "no script function is named {}", function);
        return false;
    }
    // The function already lies on the stack, and its arguments must follow above it in order.
    for (const LuaArg& argument : args) pushArgument(L, argument);
    return lua::call(argumentCount, resultCount);
}

int LuaDelegate::lua_call_ret_int_func(const std::string& function, const Args& args) {
    // A failure also reads as 0, so a script whose 0 has a meaning of its own cannot be told from
    // one that failed.
    return callForResult(function, args, lua::Convert<int>::read);
}

Array* LuaDelegate::lua_call_ret_array_func(const std::string& function, const Args& args) {
    return callForResult(function, args, lua::toArray);
}

Dictionary* LuaDelegate::lua_call_ret_dict_func(const std::string& function, const Args& args) {
    return callForResult(function, args, lua::toDictionary);
}

bool LuaDelegate::lua_call_file(const std::string& file) {
    // Comes first, so that even the first script runs under the configured limits and finds the
    // modules.
    register_lua_engine();
    return lua::runFile(file);
}

bool LuaDelegate::lua_direct_call_noret_func(const std::string& file, const std::string& function, const Args& args) {
    // If the file fails, the call is not made; otherwise a function of the same name left by
    // another file could run in its place.
    return lua_call_file(file) && lua_call_func(function, 0, args);
}

int LuaDelegate::lua_direct_call_ret_int_func(const std::string& file, const std::string& function, const Args& args) {
    return lua_call_file(file) ? lua_call_ret_int_func(function, args) : 0;
}

Array* LuaDelegate::lua_direct_call_ret_array_func(const std::string& file, const std::string& function,
                                                   const Args& args) {
    return lua_call_file(file) ? lua_call_ret_array_func(function, args) : nullptr;
}

Dictionary* LuaDelegate::lua_direct_call_ret_dict_func(const std::string& file, const std::string& function,
                                                       const Args& args) {
    return lua_call_file(file) ? lua_call_ret_dict_func(function, args) : nullptr;
}

void LuaDelegate::MessageBox(const std::string& text) {
    showMessage(text, "script");
}

std::string LuaDelegate::get_text(const std::string& key, const std::string& first, const std::string& second,
                                  const std::string& third) {
    // Tested from the last argument back, so an empty one before a filled one keeps its place:
    // "a", "", "c" passes all three.
    if (!third.empty()) return Configs::getText(key, first, second, third);
    if (!second.empty()) return Configs::getText(key, first, second);
    if (!first.empty()) return Configs::getText(key, first);
    return Configs::getText(key);
}

void LuaDelegate::sendCmd(const std::string& command, const std::string& content) {
    // Empty content counts as none and selects the overload without it.
    content.empty() ? sendCommand(command) : sendCommand(command, content);
}

void LuaDelegate::sendCmdSilently(const std::string& command, const std::string& content) {
    content.empty() ? sendSilently(command) : sendSilently(command, content);
}

void LuaDelegate::dispatchCustomEvent(const std::string& event, Ref* payload) {
    dispatch(event, payload);
}

void LuaDelegate::dispatchInt(const std::string& event, int value) {
    dispatch(event, value);
}

void LuaDelegate::addFixedEventCustomListener(const std::string& event, Ref* target, const std::string& type,
                                              const std::string& file, const std::string& function,
                                              const std::string& groupId) {
    if (event.empty()) return;
    const auto onEvent = [callback = ScriptCallback(target, type, file, function)](Event* raised) {
        // The null node makes the target the first argument of the script function.
        callback(nullptr, raised->getObject<Dictionary>());
    };
    std::vector<WeakPtr<Listener>>& group = getListeners()[groupId];
    // Clears out dead listeners at each addition, so a group that is never removed does not pile
    // them up.
    std::erase_if(group, [](const WeakPtr<Listener>& listener) { return !listener; });
    group.emplace_back(EventDispatcher::getInstance()->addFixedListener(event, onEvent, kListenerPriority, target));
}

void LuaDelegate::addEventCustomListenerWithSceneGraph(const std::string& event, Ref* target, const std::string& type,
                                                       const std::string& file, const std::string& function,
                                                       Node* node) {
    if (event.empty() || !node) return;
    // The node is captured as a bare pointer because the listener is registered on that same node;
    // a strong reference could keep the node alive through its own listener.
    node->listen(event, [node, callback = ScriptCallback(target, type, file, function)](Event* raised) {
        callback(node, raised->getObject<Dictionary>());
    });
}

void LuaDelegate::removeFixedEventCustomListenersByID(const std::string& groupId) {
    // The group leaves the map before its listeners are removed, so the loop does not depend on
    // the map staying unchanged. An unknown id gives an empty handle.
    const auto group = getListeners().extract(groupId);
    if (!group) return;
    for (Listener* listener : group.mapped()) {
        if (listener) listener->remove();
    }
}

void LuaDelegate::removeEventListenersForTarget(Node* node) {
    if (node) node->removeAllListeners();
}

void LuaDelegate::removeAllCustomEventListeners(const std::string& event) {
    if (!event.empty()) EventDispatcher::getInstance()->removeListenersNamed(event);
}

void LuaDelegate::registerMenuCallback(MenuItem* item, Ref* target, const std::string& type, const std::string& file,
                                       const std::string& function) {
    if (!item) return;
    // The sender goes in as the detail, not as the node, which puts the target first and the item
    // second.
    item->setCallback(
        [callback = ScriptCallback(target, type, file, function)](MenuItem* sender) { callback(nullptr, sender); });
}
