#pragma once

#include "core/EngineTypes.h"
#include "core/GameTypes.h"
#include "tutorial/Guide.h"

class GuidePhase;
class Reply;

/// Runs the first-play tutorial and the feature guides: shows their phases, forwards the guided actions that screens
/// report, and keeps the player's progress on the server. Screens reach it through `guide`, whose progress it keeps
/// and whose requests it carries out.
class GuideManager : public Ref {
public:
    static constexpr int GUIDE_STEP_MAX = guide::GUIDE_STEP_MAX;
    using Checkpoint = guide::Checkpoint;

    static GuideManager* getInstance();
    bool init();

    /// Readies the tutorial to start at a phase, without showing anything.
    void prepare(guide::Phase firstPhase);
    void showPhase();
    /// Advances once for each time a phase enters the scene.
    void nextPhase();
    /// Ends the tutorial and any feature guide.
    void exit();
    /// Where the tutorial cannot go on in mid-step: back to the login scene with the text of `textKey`, and the
    /// tutorial ends. The next login takes it up at its last checkpoint.
    void abandon(const char* textKey);
    void playStep(int step);

    /// Builds a feature guide; `showFunc` puts it on the running scene.
    bool getFuncGuide(guide::FeatureGuide index);
    void showFunc();
    void exitFunc();
    void playFuncStep(int step);

    void recordStage(int chapter, int stage, int step);
    void RecordFuncStep(int flag);
    bool checkStageRecorded(int chapter, int stage, int step) const;
    Checkpoint getStageRecord() const;

    RefPtr<GuidePhase> phaseNode;
    RefPtr<GuidePhase> funcGuideNode;
    bool canNext = true;
    /// The checkpoint reached while the tutorial runs; it is never sent. The stories seen in this run count again
    /// when the same player goes on, but not for another account: the account's session keeps it.
    static int& localRecord();

private:
    bool getPhase(guide::Phase number);
    /// While the tutorial runs its phases, the stage checkpoints it reaches stay local.
    static bool keepsLocalRecord();
    void ExitGuide(const Reply& reply);
};
