#pragma once

#include "core/EngineTypes.h"

/// A bonus for a unit's next strike, and its icon under the unit.
class OnceBuff {
public:
    enum Kind : int { kAttack = 0, kCrit = 1 };

    /// A negative kind is ignored, and an unknown one only changes the icon, which may be null.
    void set(Node& owner, Sprite* icon, int kind, int percent);
    void clear();

    int raiseAttack(int damage) const;
    int raiseCrit(int crit) const;

private:
    void removeIcon();

    RefPtr<Sprite> icon_;
    int attackBonus_ = 0;
    int critBonus_ = 0;
};
