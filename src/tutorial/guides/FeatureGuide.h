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
    /// The same for the first step, which has nothing to take away.
    void beginAtOnce() {
        begin(kStep1);
        rowsOf(kStep1);
        tapNow();
    }
    /// Enters a step that shows no rows, with a hole and the hand beside it.
    void point(int number, float x, float y, float w, float h, float handX, float handY) {
        enter(number);
        pointAt(x, y, w, h, handX, handY);
    }
    /// Takes the mask off and ends the guide.
    void end();
    /// The campaign screen, when it is the home scene's current content.
    static DungeonContent* campaign();
    void addTip(const char* key, float x, float y);
    /// The hero on the home page.
    void pointAtHero() { pointAt(0, 210, 170, 214, 126, 306); }
};
