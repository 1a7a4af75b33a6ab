#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Ref.h"

struct lua_State;

/// Native objects as script values. tolua++ provides the class tables, their inheritance and the fields that scripts
/// put on objects. The values themselves are ours: they hold the Ref, whatever the class, so every cast is checked, and
/// they go dead with their object.
namespace engine::lua {

/// A class that scripts know.
struct ScriptType {
    std::string name;
    const std::type_info* type = nullptr;
    /// Null for a plain class: one that is not a Ref.
    bool (*includes)(const Ref* object) = nullptr;
};

void openObjects(lua_State* L);

/// Creates the class table `module.name`. A base must have been declared before the classes that derive from it.
void declareType(lua_State* L, const char* module, const ScriptType& type, const std::type_info* base);
/// Null when no class has that name.
const ScriptType* findType(std::string_view name);

/// Pushes the one value that stands for the object, or nil. It has the most derived declared class that the object
/// belongs to, and does not keep the object alive.
void pushObject(lua_State* L, Ref* object);
/// Null for anything but a living Ref.
Ref* toObject(lua_State* L, int index);

/// The same for objects of a plain class. With `destroy`, the value owns the object until it is collected.
void pushPlain(lua_State* L, void* object, const std::type_info& type, void (*destroy)(void*) = nullptr);
void* toPlain(lua_State* L, int index, const std::type_info& type);

/// The class of an object, or else the Lua type, for messages.
std::string describeValue(lua_State* L, int index);

/// References that scripts take are counted apart, so that a script cannot release one that it does not hold.
void retainForScript(Ref& object);
void releaseForScript(Ref& object);

}  // namespace engine::lua
