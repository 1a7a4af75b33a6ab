/*
 * Opens a phase's screen before the mask goes up, and turns reported events into a pointed-at
 * fight button or a stored checkpoint.
 */
#include "tutorial/phases/TutorialPhase.h"

#include "app/MainScene.h"
#include "tutorial/GuideManager.h"

void TutorialPhase::openScreen() {
    // View 0 is a real screen; only negative numbers open nothing.
    if (look_.view >= 0) MainScene::getInstance()->pushContent(look_.view);
}

void TutorialPhase::preEnter() {
    openScreen();
    openMask(MainScene::getInstance(), look_.maskSize.width, look_.maskSize.height, look_.maskAt);
}

void TutorialPhase::enterStep(int reported) {
    if (reported == guide::kStageInfoShown && look_.pointsAtFight) {
        click_fight();
    } else if (reported == guide::kBattleWon && winCheckpoint() > guide::Phase::kNone) {
        checkpoint(winCheckpoint());
    }
}

void TutorialPhase::pointAtWorldMap(float handX, float handY) {
    pointAt(0, 93.5f, 320, 300, handX, handY);
    windowEverywhere();
}

void TutorialPhase::finish() {
    GuideManager::getInstance()->nextPhase();
}
