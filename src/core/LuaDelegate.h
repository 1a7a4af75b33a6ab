#pragma once

#include <string>
#include <vector>

#include "core/LuaArg.h"

namespace engine {
class Array;
class Dictionary;
class MenuItem;
class Node;
}  // namespace engine

struct lua_State;

/// The one place where the game calls into scripts, and the services that scripts call back. Main thread only.
/// A missing file or function and a script error are logged and give false, 0 or null.
class LuaDelegate {
public:
    using Args = std::vector<LuaArg>;

    LuaDelegate() = delete;

    /// What declares the game's classes and containers to scripts. Start-up installs the bindings'.
    using Modules = void (*)(lua_State* L);
    static void setModules(Modules modules);
    /// Sets the scripts' limits from the settings and registers the module `vl` and the containers. Runs no script; a
    /// second call does nothing.
    static void register_lua_engine();

    /// Calls a global function. On success its results stay on the Lua stack.
    static bool lua_call_func(const std::string& function, int resultCount, const Args& args);
    static int lua_call_ret_int_func(const std::string& function, const Args& args);
    /// The script may return the container or a plain table. A caller that keeps the result holds a RefPtr.
    static engine::Array* lua_call_ret_array_func(const std::string& function, const Args& args);
    static engine::Dictionary* lua_call_ret_dict_func(const std::string& function, const Args& args);
    static bool lua_call_file(const std::string& file);

    /// These run the file first, so that its functions replace those of the same name from other files.
    static bool lua_direct_call_noret_func(const std::string& file, const std::string& function, const Args& args);
    static int lua_direct_call_ret_int_func(const std::string& file, const std::string& function, const Args& args);
    static engine::Array* lua_direct_call_ret_array_func(const std::string& file, const std::string& function,
                                                         const Args& args);
    static engine::Dictionary* lua_direct_call_ret_dict_func(const std::string& file, const std::string& function,
                                                             const Args& args);

    /// Shows a toast in place of the previous one that a script showed.
    static void MessageBox(const std::string& text);
    /// The key's text, formatted with the arguments up to the last one that is not empty.
    static std::string get_text(const std::string& key, const std::string& first, const std::string& second,
                                const std::string& third);

    static void sendCmd(const std::string& command, const std::string& content);
    static void sendCmdSilently(const std::string& command, const std::string& content);

    static void dispatchCustomEvent(const std::string& event, engine::Ref* payload = nullptr);
    static void dispatchInt(const std::string& event, int value);

    /// Calls `function(target, payload)` on each event until the group is removed or the target dies.
    /// Listeners are given a payload only when it is a dictionary.
    static void addFixedEventCustomListener(const std::string& event, engine::Ref* target, const std::string& type,
                                            const std::string& file, const std::string& function,
                                            const std::string& groupId);
    /// Calls `function(node, target, payload)` while the node is on stage. A null target is left out.
    static void addEventCustomListenerWithSceneGraph(const std::string& event, engine::Ref* target,
                                                     const std::string& type, const std::string& file,
                                                     const std::string& function, engine::Node* node);
    static void removeFixedEventCustomListenersByID(const std::string& groupId);
    static void removeEventListenersForTarget(engine::Node* node);
    static void removeAllCustomEventListeners(const std::string& event);
    /// Makes the item call `function(target, item)`.
    static void registerMenuCallback(engine::MenuItem* item, engine::Ref* target, const std::string& type,
                                     const std::string& file, const std::string& function);
};
