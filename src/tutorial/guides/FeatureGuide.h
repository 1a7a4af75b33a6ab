#pragma once

#include "tutorial/phases/Phases.h"

class DungeonContent;

/// What the ten feature guides share: they start over whatever scene is running (usually the battle that unlocked
/// their feature), follow the player home or back to the campaign, and end with the manager's `exitFunc`.
class FeatureGuide : public GuidePhase {
public:
    explicit FeatureGuide(Gate gate = Gate::kBelow) : GuidePhase(gate) {}

    void preEnter() override;

protected:
    /// The common entry, then the rows of the step, then a tap at once: the step goes on with its second row, or
    /// with its tap when it has one row or none.
    void enterAtOnce(int number, bool withRows);
    /// Leaves the battle for the home scene, taking the mask and the guide along.
    void toHomeScene();
    /// The same, and back to the home page from the campaign too.
    void leaveBattle();
    /// Takes the mask off and ends the guide.
    void end();
    /// The campaign screen, when it is the home scene's current content.
    static DungeonContent* campaign();
    void addTip(const char* key, float x, float y);
    /// The hero on the home page.
    void pointAtHero() {
        hole(0, 210, 170, 214);
        hand(126, 306);
    }
};
