#include "engine/lua/Objects.h"

#include <algorithm>
#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/lua/Api.h"
#include "engine/lua/State.h"

namespace engine::lua {
namespace {

constexpr const char* kPlainValues = "engine.plainValues";

/// The userdata of a script value.
struct Handle {
    void* object;  // Null once it has died.
    const ScriptType* type;
    void (*destroy)(void*);
};

/// What is kept for a living Ref that scripts have seen.
struct Seen {
    Handle* handle = nullptr;
    int value = LUA_NOREF;
    int scriptReferences = 0;
};

struct Registry {
    std::deque<ScriptType> types;
    /// The metatable of each class's values, in the Lua registry.
    std::unordered_map<const ScriptType*, int> valueMetatables;
    std::unordered_map<std::type_index, const ScriptType*> typeOfClass;
    std::unordered_map<const Ref*, Seen> seen;
};

// Never destroyed: objects still die while the process exits.
Registry& registry() {
    static auto* instance = new Registry;
    return *instance;
}

template <class Predicate>
const ScriptType* lastType(Predicate matches) {
    const std::deque<ScriptType>& types = registry().types;
    const auto found = std::find_if(types.rbegin(), types.rend(), matches);
    return found == types.rend() ? nullptr : &*found;
}

const ScriptType* exactType(const std::type_info& type) {
    return lastType([&type](const ScriptType& candidate) { return *candidate.type == type; });
}

// Bases are declared first, so the last class that includes the object is the most derived one.
const ScriptType* typeOf(const Ref* object) {
    const ScriptType*& known = registry().typeOfClass[typeid(*object)];
    if (!known) known = lastType([object](const ScriptType& type) { return type.includes && type.includes(object); });
    return known;
}

Handle* pushHandle(lua_State* L, const Handle& content) {
    auto* handle = new (lua_newuserdata(L, sizeof(Handle))) Handle(content);
    lua_rawgeti(L, LUA_REGISTRYINDEX, registry().valueMetatables.at(content.type));
    lua_setmetatable(L, -2);
    lua_pushvalue(L, TOLUA_NOPEER);
    lua_setfenv(L, -2);
    return handle;
}

Handle* toHandle(lua_State* L, int index) {
    const bool ours = lua_type(L, index) == LUA_TUSERDATA && lua_objlen(L, index) == sizeof(Handle);
    return ours ? static_cast<Handle*>(lua_touserdata(L, index)) : nullptr;
}

void forget(Ref* object) {
    const auto entry = registry().seen.extract(object);
    if (!entry || !entry.mapped().handle) return;
    entry.mapped().handle->object = nullptr;
    luaL_unref(state(), LUA_REGISTRYINDEX, entry.mapped().value);
}

int collect(lua_State* L) {
    Handle* handle = toHandle(L, 1);
    if (handle && handle->object && handle->destroy) handle->destroy(std::exchange(handle->object, nullptr));
    return 0;
}

/// Replaces the collector of tolua++, which scripts could call with anything. A class table needs none: it is no
/// value's metatable.
void setCollector(lua_State* L, const char* type, lua_CFunction collector) {
    luaL_getmetatable(L, type);
    lua_pushliteral(L, "__gc");
    collector ? lua_pushcfunction(L, collector) : lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

bool isEvent(lua_State* L, int index) {
    size_t length = 0;
    const char* key = lua_type(L, index) == LUA_TSTRING ? lua_tolstring(L, index, &length) : nullptr;
    return key && std::string_view(key, length).starts_with("__");
}

/// The garbage collector runs a value's finalizer with the instruction hook off, so no script may give a value one.
/// The class table that tolua++ builds, which scripts reach as a global and change as they like, is therefore not
/// the values' metatable but its own metatable, where tolua++'s events find the methods and fields. The values'
/// metatable has copies of the class's events, the collector of the plain values that may own their object, and gives
/// the class table to `getmetatable`: scripts never reach it.
void declareValueMetatable(lua_State* L, const ScriptType& type, lua_CFunction collector) {
    luaL_getmetatable(L, type.name.c_str());
    lua_newtable(L);
    lua_pushnil(L);
    while (lua_next(L, -3) != 0) {
        if (isEvent(L, -2)) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, -4);
        } else {
            lua_pop(L, 1);
        }
    }
    lua_pushliteral(L, "__gc");
    collector ? lua_pushcfunction(L, collector) : lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pushliteral(L, "__metatable");
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pushvalue(L, -2);
    lua_setmetatable(L, -2);
    registry().valueMetatables[&type] = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pop(L, 1);
}

int typeName(lua_State* L) {
    const Handle* handle = toHandle(L, 1);
    lua_pushstring(L, handle ? handle->type->name.c_str() : luaL_typename(L, 1));
    return 1;
}

int isNull(lua_State* L) {
    const Handle* handle = toHandle(L, 1);
    lua_pushboolean(L, !handle || !handle->object);
    return 1;
}

/// Values already have their most derived class, so a cast is only a test: it gives the value or nil.
int cast(lua_State* L) {
    const Handle* handle = toHandle(L, 1);
    const ScriptType* wanted = lua_isstring(L, 2) ? findType(lua_tostring(L, 2)) : nullptr;
    const bool fits = handle && handle->object && wanted &&
                      (wanted->includes ? wanted->includes(toObject(L, 1)) : wanted == handle->type);
    fits ? lua_pushvalue(L, 1) : lua_pushnil(L);
    return 1;
}

}  // namespace

void openObjects(lua_State* L) {
    tolua_open(L);
    setCollector(L, "tolua_commonclass", nullptr);

    // The library's own helpers cast and take ownership unchecked.
    constexpr luaL_Reg kHelpers[] = {{"type", typeName}, {"isnull", isNull}, {"cast", cast}, {nullptr, nullptr}};
    lua_newtable(L);
    luaL_register(L, nullptr, kHelpers);
    lua_setglobal(L, "tolua");

    lua_newtable(L);
    lua_newtable(L);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_setfield(L, LUA_REGISTRYINDEX, kPlainValues);

    Ref::setDestructionObserver(forget);
}

void declareType(lua_State* L, const char* module, const ScriptType& type, const std::type_info* base) {
    const ScriptType* baseType = base ? exactType(*base) : nullptr;
    if (base && !baseType) log::error(kLogTag, "{} is declared before its base", type.name);
    const ScriptType& declared = registry().types.emplace_back(type);
    const char* name = declared.name.c_str();
    registry().typeOfClass.clear();

    const int top = lua_gettop(L);
    tolua_usertype(L, name);
    tolua_beginmodule(L, nullptr);
    tolua_module(L, module, 0);
    tolua_beginmodule(L, module);
    tolua_cclass(L, name, name, baseType ? baseType->name.c_str() : "", collect);
    lua_settop(L, top);
    setCollector(L, name, nullptr);
    declareValueMetatable(L, declared, type.includes ? nullptr : collect);
}

const ScriptType* findType(std::string_view name) {
    return lastType([name](const ScriptType& type) { return type.name == name; });
}

void pushObject(lua_State* L, Ref* object) {
    if (!object) return lua_pushnil(L);
    Seen& seen = registry().seen[object];
    if (!seen.handle) {
        object->observeDestruction();
        seen.handle = pushHandle(L, {object, typeOf(object), nullptr});
        seen.value = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, seen.value);
}

Ref* toObject(lua_State* L, int index) {
    const Handle* handle = toHandle(L, index);
    return handle && handle->type->includes ? static_cast<Ref*>(handle->object) : nullptr;
}

void pushPlain(lua_State* L, void* object, const std::type_info& type, void (*destroy)(void*)) {
    const ScriptType* scriptType = exactType(type);
    if (!object || !scriptType) return lua_pushnil(L);

    lua_getfield(L, LUA_REGISTRYINDEX, kPlainValues);
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    if (destroy || toPlain(L, -1, type) != object) {
        lua_pop(L, 1);
        pushHandle(L, {object, scriptType, destroy});
        lua_pushlightuserdata(L, object);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

void* toPlain(lua_State* L, int index, const std::type_info& type) {
    const Handle* handle = toHandle(L, index);
    return handle && *handle->type->type == type ? handle->object : nullptr;
}

std::string describeValue(lua_State* L, int index) {
    const Handle* handle = toHandle(L, index);
    if (!handle) return luaL_typename(L, index);
    return (handle->object ? "" : "dead ") + handle->type->name;
}

void retainForScript(Ref& object) {
    object.observeDestruction();
    object.retain();
    ++registry().seen[&object].scriptReferences;
}

void releaseForScript(Ref& object) {
    const auto found = registry().seen.find(&object);
    if (found == registry().seen.end() || found->second.scriptReferences == 0) return;
    --found->second.scriptReferences;
    object.release();
}

}  // namespace engine::lua
