#pragma once

class Attack;
class Soldier;

/// Makes attacks and binds each to the script that "AttackFactory.lua" names for its soldier.
class AttackFactory {
public:
    /// Null when there is no working script: such an attack would never end.
    static Attack* createAttack(Soldier* caster);
    /// The same for an attack of another class, whose script that function of "AttackFactory.lua" names.
    static Attack* withScript(Attack* attack, const char* factoryFunction);
};
