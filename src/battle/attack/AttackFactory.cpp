/*
 * Asks "AttackFactory.lua" for the script file of a soldier type and binds a newly constructed
 * attack to it. Creating and preloading share one lookup, scriptOf, which turns a missing answer,
 * an empty name and a file that does not exist alike into an empty string, so its callers test for
 * that alone.
 */
#include "battle/attack/AttackFactory.h"

#include "battle/attack/Attack.h"
#include "core/LuaDelegate.h"
#include "core/Utils.h"
#include "engine/values/Values.h"

Attack* AttackFactory::createAttack(Soldier* caster) {
    return caster ? withScript(construct<Attack>(caster), "getAttackLua") : nullptr;
}

Attack* AttackFactory::withScript(Attack* attack, const char* factoryFunction) {
    const std::string file = scriptOf(attack->getType(), factoryFunction);
    // Leaves before initWithLua, so "initAttack" does not run for an attack that is given up.
    if (file.empty()) return nullptr;
    attack->initWithLua(file);
    return attack;
}

// Each call runs its attack's file again, and the file its modules, so running them once now changes nothing.
void AttackFactory::preloadScripts(int type) {
    for (const char* factoryFunction : {"getAttackLua", "getPvPAttackLua"}) {
        if (const std::string file = scriptOf(type, factoryFunction); !file.empty()) LuaDelegate::lua_call_file(file);
    }
    LuaDelegate::lua_call_file(Attack::kTargetScript);
}

std::string AttackFactory::scriptOf(int type, const char* factoryFunction) {
    const Dictionary* answer =
        LuaDelegate::lua_direct_call_ret_dict_func("AttackFactory.lua", factoryFunction, {Integer::create(type)});
    const std::string file = answer ? answer->text("filename") : "";
    return file.empty() || !Utils::isFileExist(file) ? std::string() : file;
}
