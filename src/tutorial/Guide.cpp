/*
 * Forwards the screens' requests and questions to the matching functions in one shared set of
 * hooks. `install` has to run first for a call to have an effect. Where a hook is null, actions do
 * nothing and questions answer 0, false or an empty checkpoint.
 */
#include "tutorial/Guide.h"

namespace guide {

namespace {

Hooks installed;

}  // namespace

void install(const Hooks& hooks) {
    // The whole set is replaced, so a hook left null in the new one is switched off even if an
    // earlier set had it.
    installed = hooks;
}

int phaseStep() {
    return installed.phaseStep ? installed.phaseStep().value_or(0) : 0;
}

int featureStep() {
    return installed.featureStep ? installed.featureStep().value_or(0) : 0;
}

// The optional is compared as it is: when empty it equals no number, so asking for step 0 then
// gives false, although `phaseStep` would report 0.
bool atStep(Phase number, int step) {
    return inPhase(number) && installed.phaseStep && installed.phaseStep() == step;
}

bool checkStageRecorded(int chapter, int stage, int step) {
    return installed.checkStageRecorded && installed.checkStageRecorded(chapter, stage, step);
}

Checkpoint getStageRecord() {
    return installed.getStageRecord ? installed.getStageRecord() : Checkpoint{};
}

void playStep(int step) {
    if (installed.playStep) installed.playStep(step);
}

void playFeatureStep(int step) {
    if (installed.playFeatureStep) installed.playFeatureStep(step);
}

void hidePhaseStep() {
    if (installed.hidePhaseStep) installed.hidePhaseStep();
}

void hideFeatureStep() {
    if (installed.hideFeatureStep) installed.hideFeatureStep();
}

void setPhaseTarget(Node* target) {
    if (installed.setPhaseTarget) installed.setPhaseTarget(target);
}

void setFeatureTarget(Node* target) {
    if (installed.setFeatureTarget) installed.setFeatureTarget(target);
}

void nextPhase() {
    if (installed.nextPhase) installed.nextPhase();
}

void exit() {
    if (installed.exit) installed.exit();
}

void abandon(const char* textKey) {
    if (installed.abandon) installed.abandon(textKey);
}

bool showFeatureGuide(FeatureGuide index) {
    return installed.showFeatureGuide && installed.showFeatureGuide(index);
}

void prepare() {
    if (installed.prepare) installed.prepare();
}

void showPhase() {
    if (installed.showPhase) installed.showPhase();
}

// False means that no story takes over, and a null hook gives the same answer.
bool tellStoryBeforeBattle(int chapter, int stage) {
    return installed.tellStoryBeforeBattle && installed.tellStoryBeforeBattle(chapter, stage);
}

bool tellStoryAfterWin(int chapter, int stage, BattleEndPopup* resultPopup) {
    return installed.tellStoryAfterWin && installed.tellStoryAfterWin(chapter, stage, resultPopup);
}

bool tellStoryOnMap(int chapter, int stage, DungeonMap* map, DungeonContent* content) {
    return installed.tellStoryOnMap && installed.tellStoryOnMap(chapter, stage, map, content);
}

}  // namespace guide
