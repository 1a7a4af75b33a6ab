#include "engine/lua/Containers.h"

#include "engine/lua/Convert.h"
#include "engine/values/Values.h"

namespace engine::lua {
namespace {

// A table can contain itself, and many times over.
constexpr int kMaxDepth = 8;
constexpr int kMaxValues = 100'000;

bool isWholeNumber(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TNUMBER && static_cast<double>(toInteger(L, index)) == lua_tonumber(L, index);
}

/// Copies the table on top of the stack.
class TableCopier {
public:
    explicit TableCopier(lua_State* L) : state_(L) {}

    Array* array(int depth) {
        Array* result = Array::create();
        for (int i = 1, count = static_cast<int>(lua_objlen(state_, -1)); i <= count; ++i) {
            lua_rawgeti(state_, -1, i);
            result->add(value(depth));
            lua_pop(state_, 1);
        }
        return result;
    }

    Dictionary* dictionary(int depth) {
        Dictionary* result = Dictionary::create();
        for (lua_pushnil(state_); lua_next(state_, -2) != 0; lua_pop(state_, 1)) {
            if (isWholeNumber(state_, -2)) {
                result->set(toInteger(state_, -2), value(depth));
            } else if (lua_type(state_, -2) == LUA_TSTRING) {
                result->set(lua_tostring(state_, -2), value(depth));
            }
        }
        return result;
    }

private:
    Ref* value(int depth) {
        constexpr int kSlotsPerLevel = 3;
        if (++values_ > kMaxValues) return nullptr;
        if (isWholeNumber(state_, -1)) return Integer::create(toInteger(state_, -1));
        if (lua_isstring(state_, -1)) return String::create(detail::TextKind::read(state_, -1));
        if (lua_isboolean(state_, -1)) return String::create(lua_toboolean(state_, -1) ? "1" : "0");
        if (!lua_istable(state_, -1)) return toObject(state_, -1);
        if (depth >= kMaxDepth || !lua_checkstack(state_, kSlotsPerLevel)) return nullptr;
        if (lua_objlen(state_, -1) > 0) return array(depth + 1);
        return dictionary(depth + 1);
    }

    lua_State* state_;
    int values_ = 0;
};

template <class Container>
Container* toContainer(lua_State* L, int index, Container* (TableCopier::*copy)(int)) {
    if (!lua_istable(L, index)) return dynamic_cast<Container*>(toObject(L, index));
    lua_pushvalue(L, index);
    Container* result = (TableCopier(L).*copy)(0);
    lua_pop(L, 1);
    return result;
}

}  // namespace

Array* toArray(lua_State* L, int index) {
    return toContainer(L, index, &TableCopier::array);
}

Dictionary* toDictionary(lua_State* L, int index) {
    return toContainer(L, index, &TableCopier::dictionary);
}

}  // namespace engine::lua
