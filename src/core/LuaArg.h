#pragma once

#include <string>
#include <utility>

#include "engine/base/Ref.h"

/// One argument of a call into a script: `{this, "BossSkill"}`, or just `{this}`.
struct LuaArg {
    LuaArg(engine::Ref* value, std::string typeName = {}) : object(value), type(std::move(typeName)) {}

    /// Not retained. Null reaches the script as nil.
    engine::Ref* object;
    /// The script type that the function expects. The object always goes out as what it really is, so that a wrong
    /// name cannot make a script misread it; a mismatch is logged.
    std::string type;
};
