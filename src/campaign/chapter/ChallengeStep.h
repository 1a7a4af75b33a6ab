#pragma once

#include <string>

#include "campaign/chapter/ChapterStep.h"
#include "ui/Handler.h"

class FixedButton;

/// What the trial tower and the diamond stages share: they have one opponent at a time, who costs no energy.
class ChallengeStep : public ChapterStep {
public:
    using ChapterStep::ChapterStep;

protected:
    /// Of the pictures "STEM0.png" and "STEM1.png", and named after the stem.
    static FixedButton* imageButton(const std::string& stem, Handler handler);

    /// Makes this the stage of the next battle.
    void selectStage(int stage);
    /// Goes on to the assistants, unless the screen is busy or the roster is full.
    void challenge();
};
