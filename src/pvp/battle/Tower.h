#pragma once

#include "battle/enemy/Foe.h"

class TowerSkill;

/// A building of the defender's base in a castle battle. Once alive it charges and shoots on its own timers, and a gem
/// tower also charges and casts its gem's skill; it hands each shot and skill to the battle, which resolves them. With
/// a type of 0 or -1 it is the placeholder of an empty cell or of a cell under the castle.
class Tower : public Foe {
public:
    /// The kind that takes a gem.
    static constexpr int kGemTower = 6;
    /// From a building's place in the base to where its numbers show in the battle.
    static constexpr Point kSceneOffset{15, 270};

    /// Not alive yet. A kind below 1 gives a bare tower without a configuration.
    static Tower* create(int mid, int level, int gem = 0);
    /// With `castleBody`, the placeholder of a cell under the castle, which stands for it.
    static Tower* createFakeTower(bool castleBody);

    /// Reads the building's row of that level, builds the figure, and reads the gem's skill.
    virtual void applyConfig(int level);
    PROPERTY(int, Gem, gem_, 0);
    PROPERTY(int, Level, level_, 0);

    Sprite* createSprite() override;
    void Alive() override;
    void Die() override;

    void attack() override;
    void stop() override;
    void skill() override;
    void stopSkill() override;
    /// Placeholders take no healing.
    void heal(int mode, int amount);
    /// A new skill of this tower, with its one-strike bonus on the damage.
    TowerSkill* getSkill();
    void runSEffect();
    void runSkillEffect();

    void hitedAnim(int kind = 0) override;
    void petrifact() override;
    void revert() override;
    /// For scripts: a cast in a tenth of a second.
    void test1() { scheduleCast(0.1f); }

protected:
    static constexpr int kIdleActionTag = 202;

    std::string artName(const char* suffix) const;
    /// The picture of the figure, which flashes are centred on.
    Point figureMiddle() const;
    /// Loops a flash on the body until it is removed.
    void showFlash(const std::string& animation);
    /// Plays a flash once on the body, which then fades out and goes.
    void playFlashOnce(const std::string& animation, float scale, int z);
    void stopCastAnim();
    void runCastAnim() override;
    void playDeath() override;
    void showDamage(int amount, int style) override;
    void showHealing(int amount) override;
    /// Hits and kills leave a building at 0; only poison takes it lower.
    void loseHitPoints(float loss) override;
    /// A building only shakes.
    bool flinchesRed() const override { return false; }
    /// A blow at a building first decides whether it lands, then whether it is critical.
    bool rollsHitFirst() const override { return true; }
    /// The shot has been fired: the battle resolves it.
    void handOverShot();
    /// The skill has been cast: the battle plays it.
    virtual void handOverSkill();
    Point scenePosition() const { return getPosition() + kSceneOffset; }

    RefPtr<Action> attackAction_;
    RefPtr<Action> ruinAction_;
    RefPtr<Action> skillAction_;

private:
    std::string gemArt(const char* suffix) const;
    void setGemLoop(const char* suffix);

    RefPtr<Sprite> gemNode_;
    /// A petrified tower loses its timers; its skill's comes back with `revert`.
    bool skillHeld_ = false;
};
