#pragma once

struct lua_State;

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

/// A script's result as a container: the container itself, an autoreleased copy of a plain table, or null.
/// In a copy, whole numbers become Integers, other plain values Strings, and inner tables containers in turn.
namespace engine::lua {

Array* toArray(lua_State* L, int index);
Dictionary* toDictionary(lua_State* L, int index);

}  // namespace engine::lua
