#include "tutorial/Guides.h"

#include "battle/BattleScene.h"
#include "tutorial/GuideTextLayer.h"
#include "tutorial/phases/Phases.h"

Node* createIntro() {
    return GuideTextLayer::create();
}

GuidePhase* createPhase(int number) {
    switch (number) {
        case 2: return createFirstBattleGuide();
        case 3: return createNamingGuide();
        case 4:
        case 5:
        case 6:
        case 7: return createEarlyPhase(number);
        case 8:
        case 9:
        case 10:
        case 11: return createMiddlePhase(number);
        case 12:
        case 13:
        case 14:
        case 15:
        case 16: return createLatePhase(number);
        default: return nullptr;
    }
}

GuidePhase* createFuncGuide(int index) {
    if (GuidePhase* guide = createCampaignGuide(index)) return guide;
    return createHomeGuide(index);
}

Node* guidedBattleScene() {
    return BattleScene::getInstance();
}
