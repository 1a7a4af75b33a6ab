#pragma once

#include "campaign/chapter/ChallengeStep.h"

class Reply;

/// The trial tower, as the campaign's second step: the next floor, the instant trial, the reset and the two tables.
/// The wait of an instant trial belongs to the home scene; this only shows it.
class TrialStep : public ChallengeStep {
public:
    using ChallengeStep::ChallengeStep;
    static TrialStep* create(DungeonContent& screen);
    bool init();

    void open() override;
    void show() override;
    bool hide() override;
    void detach() override;

private:
    void showTrialContent();
    void addFloor(const Dictionary* row);
    void showResetsLeft(int resets);
    /// Starts the tick if the step is in use and a wait runs.
    void followWait();
    /// Starts the tick again if the step is in use.
    void restartTick();
    void updateTrialInstantTime();

    void fightTrial();
    void instantTrialPopup();
    void resetTrialPopup();
    void onInstantTrial(const Reply& reply);
    void onResetTrial(const Reply& reply);
    void onTrialProgress(const Reply& reply);

    RefPtr<Node> topLayer_;
    RefPtr<Node> bottomLayer_;
    RefPtr<Node> contentLayer_;
    RefPtr<Label> resetLabel_;
    RefPtr<Label> instantLabel_;
    /// From the arrival of the floor until the step leaves.
    bool inUse_ = false;
    int shownFloor_ = 0;
};
