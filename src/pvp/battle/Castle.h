#pragma once

#include <vector>

#include "pvp/battle/Tower.h"

class CastleModel;
class Gear;
class Hero;
class SoldierModel;

/// The defender's main building, the boss of the base: beating it beats the base. Its defence team raises its values;
/// two guns fire together; it takes no status but poison and cannot be killed outright.
class Castle : public Tower {
public:
    /// A kind below 1 gives a castle without a configuration.
    static Castle* create(int mid, int level);
    Castle() { boss_ = true; }

    void applyConfig(int level) override;
    Sprite* createSprite() override;
    void Alive() override;
    /// The sheet of the castle's fall, which only a castle of this grade shows.
    std::string fallSheet() const;

    // The defence team, which `Merge` adds to the castle's values.
    void setHero(Hero* hero);
    void setGears(const std::vector<Gear*>& gears);
    void setSoldier(SoldierModel* soldier, int slot);
    void Merge();

    void attack() override;
    /// The tower's own return to rest, which `revert` uses.
    using Tower::stop;
    /// The end of an attack, on its timer: the guns are back at rest, and the next charge is armed.
    void stop(float elapsed);
    void skill() override;
    void runSEffect();

    void kill(int cause = 0) override;
    void hitedAnim(int kind = 0) override;
    void freeze() override {}
    void playHit() override;

protected:
    bool hasCastAnimation() const override { return true; }
    void onCastTick(int tick) override;
    void playDeath() override;

private:
    CastleModel& model();
    std::string gunArt(const char* suffix) const;

    RefPtr<CastleModel> model_;
    RefPtr<Sprite> leftGun_;
    RefPtr<Sprite> rightGun_;
};
