#pragma once

#include <array>
#include <optional>
#include <string>

#include "campaign/StageRules.h"
#include "ui/screens/ContentView.h"

class BattleLauncher;
class ChapterLayer;
class ChapterStep;
class ConfirmStep;
class DungeonMap;
class DungeonMapUnit;
class StageStep;

/// The campaign screen. It leads from the world map to the second step of the chosen place (a stage list, the trial
/// tower or the diamond stages), on to the confirm step and into the battle, and back. Each step is a class of its
/// own; this one holds what they share and switches between them.
class DungeonContent : public ContentView {
public:
    /// A stage that another screen wants opened.
    struct Preselection {
        int type = kDungeonNormal;
        int stage = 0;
    };

    static DungeonContent* create();
    DungeonContent();
    ~DungeonContent() override;
    bool init();

    // For other screens and the tutorial

    /// The furthest open stage of a type. It lies one past the end once everything is cleared.
    static StagePlace getUnlocked(int type) { return stages::furthestOpen(type); }
    /// Opens a normal or elite stage's chapter and selects the stage.
    void preSelect(int type, int chapterNumber, int stageNumber);
    DungeonMap* getDungeonMap() const { return dungeonMap_; }
    /// Returns to the map without any animation.
    void resumeBackImmediately();
    /// Tells the part of a stage's story that plays on the map, if it is due.
    void checkStageRecord();
    void showSecretMerchant();

    void backHome() override;
    void onEnter() override;
    void onExit() override;

    // For the steps

    StageId currentStage() const { return {dungeonType, chapter, stage}; }
    ChapterLayer* getChapterLayer() const { return chapterLayer_; }
    /// The second step of the open type.
    ChapterStep* currentStep() const;
    void showStepTwo();
    /// False when the step is in the middle of another transition.
    bool hideStepTwo();
    /// Takes every second step and the confirm step off the chapter layer.
    void clearLayers();
    void setBackHomeVisible(bool visible);

    /// The fight button of a stage: checks level, energy and roster space, and goes on to the assistants.
    void fight();
    /// Opens the confirm step, or starts the battle at once for a player who has no assistants yet. The two nicknames
    /// are those of the built-in assistants, who stand in until the friends guide has been seen.
    void chooseAssistant(const std::array<std::string, 2>& builtInNames);
    /// Asks the server to open a battle on the current stage.
    void startBattle();

    /// A DUNGEON_TYPE: the kind of the open map unit.
    int dungeonType = kDungeonNormal;
    int chapter = 0;
    int stage = 0;
    /// A second step is sliding in or out, or the confirm step is; taps are ignored meanwhile.
    bool layerBusy = false;
    bool confirmBusy = false;
    std::optional<Preselection> preselect;

private:
    void listenForRequests();
    void showChapterLayer(DungeonMapUnit* unit);
    void hideChapterLayer();
    void resumeMap();
    void onBattleEnd();
    void reportBattleEndToGuides();
    /// False when the tutorial has taken over and the screen is to stay as it is.
    bool reportEntryToTutorial();
    void tellMapStory(int chapterNumber, int stageNumber);
    void clearBusyFlags();

    RefPtr<DungeonMap> dungeonMap_;
    RefPtr<ChapterLayer> chapterLayer_;
    RefPtr<StageStep> stageStep_;
    RefPtr<ChapterStep> trialStep_;
    RefPtr<ChapterStep> diamondStep_;
    RefPtr<ConfirmStep> confirmStep_;
    RefPtr<BattleLauncher> launcher_;
};
