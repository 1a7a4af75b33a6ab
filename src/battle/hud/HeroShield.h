#pragma once

#include "core/EngineTypes.h"

/// A shield on the hero that absorbs a number of plain strikes, and the icon that counts them.
class HeroShield {
public:
    /// Replaces the shield that is up. A value of -1 absorbs nothing; the icon may be null.
    void raise(int value, int charges, Sprite* icon, Node* layer);
    /// Whether a charge took the strike.
    bool absorb(bool byBoss);
    void clear();

private:
    static constexpr int kNoShield = -1;

    int value_ = kNoShield;
    int charges_ = 0;
    RefPtr<Sprite> icon_;
    RefPtr<Label> counter_;
};
