#include "battle/attack/AttackFactory.h"

#include "battle/attack/Attack.h"
#include "core/LuaDelegate.h"
#include "core/Utils.h"
#include "engine/values/Values.h"

Attack* AttackFactory::createAttack(Soldier* caster) {
    return caster ? withScript(construct<Attack>(caster), "getAttackLua") : nullptr;
}

Attack* AttackFactory::withScript(Attack* attack, const char* factoryFunction) {
    const Dictionary* answer = LuaDelegate::lua_direct_call_ret_dict_func("AttackFactory.lua", factoryFunction,
                                                                          {Integer::create(attack->getType())});
    const std::string file = answer ? answer->text("filename") : "";
    if (file.empty() || !Utils::isFileExist(file)) return nullptr;
    attack->initWithLua(file);
    return attack;
}
