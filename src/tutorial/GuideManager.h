#pragma once

#include "core/EngineTypes.h"
#include "core/GameTypes.h"

class GuidePhase;
class Reply;

/// Runs the first-play tutorial and the feature guides: shows their phases, forwards the guided actions that screens
/// report, and keeps the player's progress on the server.
class GuideManager : public Ref {
public:
    /// A stored record below this means that the tutorial is not finished.
    static constexpr int GUIDE_STEP_MAX = 16;
    static constexpr int kNoFuncGuide = -1;
    /// The bit of `record` that says the friends guide has been completed.
    static constexpr int kFriendsGuideDone = 0x1000000;

    /// How far the story of a campaign stage has been shown.
    struct Checkpoint {
        int chapter = 0;
        int stage = 0;
        int step = 0;
    };

    static GuideManager* getInstance();
    bool init();

    // What nearly every screen asks. It is static, so that asking does not create the manager.
    static inline bool guiding = false;
    static inline int phase = 0;
    static inline bool funcGuiding = false;
    static inline int funcGuideId = kNoFuncGuide;
    /// The progress that the server keeps: a phase number, or a packed checkpoint and flags.
    static inline int record = 0;

    static bool inPhase(int number) { return guiding && phase == number; }
    static bool inFuncGuide(int index) { return funcGuiding && funcGuideId == index; }
    static bool atStep(int number, int step);
    static bool atFuncStep(int index, int step) { return inFuncGuide(index) && funcStep() == step; }
    /// The current step of the feature guide; 0 when none has been built.
    static int funcStep();

    /// Readies the tutorial to start at a phase, without showing anything.
    void prepare(int firstPhase);
    void showPhase();
    /// Advances once for each time a phase enters the scene.
    void nextPhase();
    /// Ends the tutorial and any feature guide.
    void exit();
    /// Where the tutorial cannot go on in mid-step: back to the login scene with the text of `textKey`, and the
    /// tutorial ends. The next login takes it up at its last checkpoint.
    void abandon(const char* textKey);
    void playStep(int step);

    /// Builds a feature guide, 0 to 9; `showFunc` puts it on the running scene.
    bool getFuncGuide(int index);
    void showFunc();
    void exitFunc();
    void playFuncStep(int step);

    void recordStage(int chapter, int stage, int step);
    void RecordFuncStep(int flag);
    bool checkStageRecorded(int chapter, int stage, int step) const;
    Checkpoint getStageRecord() const;

    RefPtr<GuidePhase> phaseNode;
    RefPtr<GuidePhase> funcGuideNode;
    /// The account that the tutorial was started for.
    int uid = 0;
    std::string nickname;
    bool canNext = true;
    /// The checkpoint reached while the tutorial runs; it is never sent.
    int localRecord = 0;

private:
    bool getPhase(int number);
    void ExitGuide(const Reply& reply);
};
