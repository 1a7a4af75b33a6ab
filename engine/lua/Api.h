#pragma once

// LuaJIT comes first, so that its headers are the ones that tolua++ sees.
#include <lua.hpp>
// Keep this line apart: the order matters.
#include <tolua++.h>
