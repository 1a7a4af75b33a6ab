#pragma once

#include "core/EngineTypes.h"
#include "engine/events/Touch.h"
#include "engine/lua/Binding.h"
#include "engine/values/Values.h"

namespace lua = engine::lua;

inline constexpr const char* kGameModule = "vl";

/// One of the game's classes in the module `vl`. engine/lua/Binding.h shows how to bind its functions.
template <class T, class Base = void>
class GameClass : public lua::Class<T, Base> {
public:
    GameClass(lua_State* L, const char* name) : lua::Class<T, Base>(L, kGameModule, name) {}
};

/// Defines a class's registration function, `lua_register_hero_Unit`, around the block that follows. A class without a
/// script base leaves the second argument out. GameModule.cpp lists the classes.
///
///     SCRIPT_CLASS(Unit, Sprite) {
///         BIND(Unit, shine, 0.3f);
///     }
#define SCRIPT_CLASS(Type, ...)                                               \
    static void bind##Type(GameClass<Type __VA_OPT__(, ) __VA_ARGS__>& bind); \
    int lua_register_hero_##Type(lua_State* L) {                              \
        GameClass<Type __VA_OPT__(, ) __VA_ARGS__> bind(L, #Type);            \
        bind##Type(bind);                                                     \
        return 1;                                                             \
    }                                                                         \
    static void bind##Type([[maybe_unused]] GameClass<Type __VA_OPT__(, ) __VA_ARGS__>& bind)
