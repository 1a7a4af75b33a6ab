/*
 * Keeps a script's file name and function prefix in the same dictionary as the script's own
 * values.
 */
#include "ui/list/ScriptData.h"

#include "engine/scene/Node.h"
#include "engine/values/Dictionary.h"

namespace {
constexpr char kFileKey[] = "luafile";
}

ScriptData::ScriptData(const char* prefixKey) : values_(Dictionary::create()), prefixKey_(prefixKey) {}

// Stored nodes are detached and cleaned up before the dictionary is cleared, while it still refers
// to them.
ScriptData::~ScriptData() {
    for (Node* node : values_->items<Node>()) {
        node->removeFromParent();
        node->cleanup();
    }
    values_->clear();
}

void ScriptData::setScript(const std::string& file, const std::string& prefix) {
    values_->setText(kFileKey, file);
    values_->setText(prefixKey_, prefix);
}

std::string ScriptData::file() const {
    return values_->text(kFileKey);
}

// With the prefix "cell_", the name "show" gives "cell_show".
std::string ScriptData::function(const char* name) const {
    return values_->text(prefixKey_) + name;
}
