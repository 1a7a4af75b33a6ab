#include "tutorial/Guides.h"

#include "battle/BattleScene.h"
#include "tutorial/GuidePhase.h"

Node* createIntro() {
    return nullptr;
}

GuidePhase* createPhase(int) {
    return nullptr;
}

GuidePhase* createFuncGuide(int) {
    return nullptr;
}

Node* guidedBattleScene() {
    return BattleScene::getInstance();
}
