#pragma once

#include "tutorial/phases/Phases.h"

/// What the tutorial's phases 4 to 16 share: the screen that they open, how their mask starts, which reports their
/// steps take, and the fight button that a stage's information is pointed at by.
class TutorialPhase : public GuidePhase {
public:
    struct Look {
        /// The screen that the phase opens first, a CVIEW; none when negative.
        int view = -1;
        Size maskSize;
        Point maskAt;
        Gate gate = Gate::kPrevious;
        /// The mask is cleared only when leaving steps 1 to 4; later steps build on what the fourth showed.
        bool keepsLateMask = false;
        /// Step 00 points at the fight button.
        bool pointsAtFight = true;
    };

    explicit TutorialPhase(Look look) : GuidePhase(look.gate), look_(look) {}

    void preEnter() override;

protected:
    bool clearsMaskOnLeaving() const override { return !look_.keepsLateMask || (step >= kStep1 && step <= kStep4); }
    /// Step 00 and the battle's report of a won battle; phases pass what they do not handle themselves.
    void enterStep(int reported) override;
    /// The phase that a won battle stores; none when none.
    virtual guide::Phase winCheckpoint() const { return guide::Phase::kNone; }

    /// Opens the screen of the look, without the mask.
    void openScreen();
    /// Enters a step with its rows, a hole and the hand beside it.
    void point(int number, float x, float y, float w, float h, float handX, float handY) {
        enter(number);
        rowsOf(number);
        pointAt(x, y, w, h, handX, handY);
    }
    /// The world map, the usual first step of a campaign phase.
    void pointAtWorldMap(float handX = 80, float handY = 142);
    /// Step 1 of a campaign phase: its rows over the world map.
    void startOnWorldMap() {
        begin(kStep1);
        rowsOf(kStep1);
        pointAtWorldMap();
    }
    /// Step 2 of a campaign phase: its rows over the stage list, and the hand on the first stage.
    void enterStageList() {
        enter(kStep2);
        rowsOf(kStep2);
        click_firststage();
    }
    /// Ends the phase.
    void finish();

private:
    Look look_;
};
