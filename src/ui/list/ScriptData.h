#pragma once

#include <string>

#include "core/EngineTypes.h"

/// The dictionary of a script-driven list or cell. It names the script and the prefix of its functions, and the script
/// keeps values of its own in it. Nodes stored in it leave their parents when the owner dies.
class ScriptData {
public:
    explicit ScriptData(const char* prefixKey);
    ScriptData(const ScriptData&) = delete;
    ScriptData& operator=(const ScriptData&) = delete;
    ~ScriptData();

    void setScript(const std::string& file, const std::string& prefix);
    std::string file() const;
    /// The script's function of that name, with the prefix in front.
    std::string function(const char* name) const;
    Dictionary* values() const { return values_; }

private:
    RefPtr<Dictionary> values_;
    const char* prefixKey_;
};
