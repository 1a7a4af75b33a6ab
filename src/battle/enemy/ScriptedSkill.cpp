/*
 * Connects a skill to Lua: a factory script names the skill's file, whose entry points then set it
 * up and play it. The file name is kept in the same dictionary that the script uses as its store,
 * so a skill without that dictionary does not play.
 */
#include "battle/enemy/ScriptedSkill.h"

#include "core/LuaDelegate.h"
#include "engine/scene/Node.h"

namespace {

constexpr char kScriptKey[] = "luafile";
constexpr char kFileNameKey[] = "filename";

}  // namespace

ScriptedSkill::~ScriptedSkill() {
    if (!data_ || !habits_.ownsDataNodes) return;
    for (Node* node : data_->items<Node>()) {
        node->removeFromParent();
        node->cleanup();
    }
    data_->clear();
}

const Dictionary* ScriptedSkill::askFactory() {
    return LuaDelegate::lua_direct_call_ret_dict_func(kind_ + "Factory.lua", "get" + kind_ + "Lua", {{this, kind_}});
}

void ScriptedSkill::findScript() {
    const Dictionary* found = askFactory();
    if (!found || (habits_.needsFileName && !found->contains(kFileNameKey))) return;
    initWithLua(found->text(kFileNameKey));
}

void ScriptedSkill::preloadScript() {
    const Dictionary* found = askFactory();
    if (found && !found->text(kFileNameKey).empty()) LuaDelegate::lua_call_file(found->text(kFileNameKey));
}

bool ScriptedSkill::initWithLua(const std::string& file) {
    // The store must exist before the init call, so that the script can already use it there.
    data_ = Dictionary::create();
    data_->setText(kScriptKey, file);
    return LuaDelegate::lua_direct_call_noret_func(file, "init" + kind_, {{this, kind_}});
}

void ScriptedSkill::play(Ref* target) {
    // No script was bound, so there is nothing to call.
    if (!data_) return;
    const std::string file = data_->text(kScriptKey);
    LuaDelegate::lua_direct_call_noret_func(file, "play" + kind_, {{this, kind_}, {target}});
}
