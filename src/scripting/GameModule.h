#pragma once

struct lua_State;

/// Declares the module `vl`, with the game's classes in it.
int register_all_hero(lua_State* L);

/// Adds Dictionary, Integer, Array and String to the module `engine`.
int register_all_containers(lua_State* L);

/// Both of the above: what the script bridge declares to every script.
void declareGameModules(lua_State* L);
