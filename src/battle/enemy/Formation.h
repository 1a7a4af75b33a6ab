#pragma once

#include <vector>

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

class Foe;

/// The opposing side of a battle: a grid of foes, seven cells wide and counted from the bottom left. It holds what
/// the campaign's waves and a defended castle have in common: the boss's body, aiming, and the effects on all units.
class Formation : public Layer {
public:
    static constexpr int kColumns = 7;
    static constexpr int kNoCell = -1;

    ~Formation() override;

    static Point cellPosition(int cell);
    /// The cell at a point of the layer, or kNoCell.
    int cellAt(Point position) const;

    bool bossExists() const { return bossIndex_ != kNoCell; }
    int getBossIndex() const { return bossIndex_; }
    /// The boss on the field, or null.
    Foe* getBoss() const { return bossExists() ? unitAt(bossIndex_) : nullptr; }
    /// The origin when there is no boss.
    Point getBossPos() const;

    /// Gives every living unit a bonus for its next strike; see OnceBuff. `buffId` chooses the icon's animation.
    void setBuff(int buffId, int kind, int value, bool skip, bool animated);
    /// Mode 0 heals a percentage, and mode 1 hit points.
    void healAll(int mode, float amount);
    void healBoss(int amount);
    /// Takes a percentage off every hit for a while. The icon may be null; a script that retained it hands that
    /// reference over.
    void damageDef(int percent, float seconds, Sprite* icon);
    void unDef();
    int getDamageDef() const { return damageDef_; }

    /// While the crosshairs show, a tap on a unit raises "event_demon_selected", and one outside cancels the skill.
    void enableCrosshairs();
    void disableCrosshairs();
    bool isCrosshairEnabled() const { return crosshairEnabled_; }

    void pause();
    void resume();
    virtual void clean();

    /// These two also change the music.
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Touch* touch) override;

protected:
    Formation(int rows, Point origin);

    Foe* unitAt(int cell) const;
    /// Puts a unit on the field, in a cell that the grid already has.
    void place(Foe* unit, int cell);
    /// The same for a placeholder that is alive while the boss is.
    void placeBossBody(Foe* placeholder, int cell);

    /// One Foe for each cell, placeholders included.
    RefPtr<Array> grid_;
    /// The units on the field, in the order they came.
    std::vector<RefPtr<Foe>> units_;
    std::vector<RefPtr<Foe>> bossBody_;
    int bossIndex_ = kNoCell;

private:
    void occupy(Foe* unit, int cell);
    std::vector<RefPtr<Foe>> livingUnits() const;
    void setBossBodyAlive(bool alive);

    int rows_;
    int damageDef_ = 0;
    bool crosshairEnabled_ = false;
    std::vector<RefPtr<Sprite>> crosshairs_;
};
