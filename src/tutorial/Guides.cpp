/*
 * Turns phase and feature numbers into the nodes that play them, so that the manager needs no
 * knowledge of the separate guides.
 */
#include "tutorial/Guides.h"

#include "battle/BattleScene.h"
#include "tutorial/GuideTextLayer.h"
#include "tutorial/phases/Phases.h"

Node* createIntro() {
    return GuideTextLayer::create();
}

GuidePhase* createPhase(guide::Phase number) {
    using enum guide::Phase;
    switch (number) {
        case kFirstBattle: return createFirstBattleGuide();
        case kNaming: return createNamingGuide();
        case kFirstStage:
        case kHeroSacrifice:
        case kSecondStage:
        case kThirdStage: return createEarlyPhase(number);
        case kSparkSummon:
        case kSoldierTeam:
        case kFourthStage:
        case kDiamondSummon: return createMiddlePhase(number);
        case kHeroTeam:
        case kStarChest:
        case kMissions:
        case kSoldierSacrifice:
        case kLastStage: return createLatePhase(number);
        // The intro and kFinished end up here. The null makes GuideManager::showPhase end the
        // tutorial.
        default: return nullptr;
    }
}

GuidePhase* createFuncGuide(guide::FeatureGuide index) {
    // The campaign guides are asked first; the home guides get just the numbers for which those
    // return null.
    if (GuidePhase* guide = createCampaignGuide(index)) return guide;
    return createHomeGuide(index);
}

Node* guidedBattleScene() {
    return BattleScene::getInstance();
}
