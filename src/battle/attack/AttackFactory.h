#pragma once

#include <string>

class Attack;
class Soldier;

/// Makes attacks and binds each to the script that "AttackFactory.lua" names for its soldier.
class AttackFactory {
public:
    /// Null when there is no working script: such an attack would never end.
    static Attack* createAttack(Soldier* caster);
    /// The same for an attack of another class, whose script that function of "AttackFactory.lua" names.
    static Attack* withScript(Attack* attack, const char* factoryFunction);
    /// Runs the scripts that a soldier of that type attacks with, so that they are read and compiled before its first
    /// attack, as the battle slides in.
    static void preloadScripts(int type);

private:
    /// The file that the factory function names for a soldier of that type; empty when there is none.
    static std::string scriptOf(int type, const char* factoryFunction);
};
