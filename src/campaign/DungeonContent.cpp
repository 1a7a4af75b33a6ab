#include "campaign/DungeonContent.h"

#include <utility>

#include "campaign/BattleLauncher.h"
#include "campaign/chapter/ChapterLayer.h"
#include "campaign/confirm/ConfirmStep.h"
#include "campaign/diamond/DiamondStep.h"
#include "campaign/map/DungeonMap.h"
#include "campaign/stages/StageStep.h"
#include "campaign/trial/TrialStep.h"
#include "features/shop/SecretShopPopup.h"
#include "model/Player.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuidePhase.h"
#include "tutorial/StoryPhase.h"
#include "ui/Ui.h"

namespace {

constexpr int kChapterLayerZ = 1;
constexpr float kMerchantDelay = 0.5f;

// The feature guides that walk through the campaign.
constexpr int kFriendsGuide = 1;
constexpr int kEliteGuide = 2;

// The parts of a stage's story.
constexpr int kStoryAfterBattle = 2;
constexpr int kStoryOnMap = 3;
/// The stage whose story ends the tutorial.
constexpr StagePlace kTutorialFinale{1, 6};

}  // namespace

DungeonContent* DungeonContent::create() {
    return make<DungeonContent>();
}

DungeonContent::DungeonContent() = default;
DungeonContent::~DungeonContent() = default;

bool DungeonContent::init() {
    if (!ContentView::init("")) return false;
    dungeonMap_ = ui::add(this, DungeonMap::create());
    dungeonMap_->registerUnitSelectHandler({this, &DungeonContent::showChapterLayer});

    chapterLayer_ = make<ChapterLayer>(Handler{this, &DungeonContent::hideChapterLayer});
    stageStep_ = StageStep::create(*this);
    trialStep_ = TrialStep::create(*this);
    diamondStep_ = DiamondStep::create(*this);
    confirmStep_ = ConfirmStep::create(*this);
    launcher_ = construct<BattleLauncher>(*this, *confirmStep_);
    listenForRequests();
    return true;
}

// Most of these arrive while a battle or another screen is showing.
void DungeonContent::listenForRequests() {
    listenAlways(events::kGotoTrial, [this] { jumpTo(dungeonMap_->getTrial()); });
    listenAlways(events::kGotoSpecial,
                 [this](Event* event) { jumpTo(dungeonMap_->getSpecialChapter(event->getInteger())); });
    listenAlways(events::kCloseBattle, &DungeonContent::onBattleEnd);
    listenAlways(events::kGuideCheckStageRecord, &DungeonContent::checkStageRecord);
    listenAlways(events::kGuideDungeonmapResume, &DungeonContent::backHome);
    listenAlways(events::kShowSecretMerchant,
                 [this] { runAction(act::after(kMerchantDelay, [this] { showSecretMerchant(); })); });
}

// Coming and going

void DungeonContent::onEnter() {
    ContentView::onEnter();
    confirmStep_->refreshTeam();
    if (GuideManager::guiding) {
        if (!reportEntryToTutorial()) return;
    } else if (!GuideManager::funcGuiding) {
        checkStageRecord();
    }
    confirmStep_->updateCaption();
    clearBusyFlags();
}

bool DungeonContent::reportEntryToTutorial() {
    static bool finaleTold = false;
    GuideManager* guide = GuideManager::getInstance();
    const int step = guide->phaseNode ? guide->phaseNode->step : 0;
    switch (GuideManager::phase) {
        case 3: guide->playStep(kStep4); break;
        case 5: guide->playStep(kStep10); break;
        case 9:
        case 12: guide->playStep(kStep8); break;
        case 14: dungeonMap_->selectChapter(1); break;
        case 15:
            if (step != kStep9) break;
            guide->playStep(kStep10);
            return false;
        case 16:
            if (step >= kStep2 || std::exchange(finaleTold, true)) break;
            tellMapStory(kTutorialFinale.chapter, kTutorialFinale.stage);
            break;
        default: break;
    }
    return true;
}

void DungeonContent::onExit() {
    ContentView::onExit();
    clearBusyFlags();
}

void DungeonContent::backHome() {
    const bool zooming = dungeonMap_->isBusy() && !chapterLayer_->getParent();
    if (layerBusy || confirmBusy || zooming) return;
    resumeBackImmediately();
    ContentView::backHome();

    if (GuideManager::inPhase(8) || GuideManager::inPhase(11)) {
        GuideManager::getInstance()->playStep(kStep2);
    } else if (GuideManager::inPhase(4)) {
        GuideManager::getInstance()->playStep(kStep5);
    } else if (!GuideManager::guiding && GuideManager::inFuncGuide(kFriendsGuide)) {
        GuideManager::getInstance()->playFuncStep(kStep10);
    }
}

void DungeonContent::setBackHomeVisible(bool visible) {
    backHomeMenu_->setVisible(visible);
}

void DungeonContent::clearBusyFlags() {
    layerBusy = confirmBusy = false;
}

// Requests from other screens

void DungeonContent::preSelect(int type, int chapterNumber, int stageNumber) {
    preselect.reset();
    if (type != kDungeonNormal && type != kDungeonElite) return;
    DungeonMapUnit* unit = dungeonMap_->getNormalChapter(chapterNumber);
    if (unit && !unit->isDisabled() && jumpTo(unit)) preselect = Preselection{type, stageNumber};
}

bool DungeonContent::jumpTo(DungeonMapUnit* unit) {
    if (!unit) return false;
    resumeBackImmediately();
    return dungeonMap_->selectImmediately(unit);
}

void DungeonContent::checkStageRecord() {
    const GuideManager::Checkpoint told = GuideManager::getInstance()->getStageRecord();
    if (told.step == kStoryAfterBattle && configs()->getStoryText(told.chapter, told.stage, kStoryOnMap)) {
        tellMapStory(told.chapter, told.stage);
    }
}

void DungeonContent::tellMapStory(int chapterNumber, int stageNumber) {
    StoryPhase* story = StoryPhase::create(chapterNumber, stageNumber);
    if (!story) return;
    story->map = dungeonMap_.get();
    story->content = this;
    story->playStep3();
}

void DungeonContent::showSecretMerchant() {
    if (SecretShopPopup* popup = SecretShopPopup::create()) PopupManager::getInstance()->push(popup);
}

// Between the map and the second step

void DungeonContent::showChapterLayer(DungeonMapUnit* unit) {
    dungeonType = unit->getDungeonType();
    chapter = unit->getIndex();
    if (!chapterLayer_->getParent()) addChild(chapterLayer_, kChapterLayerZ);
    chapterLayer_->showPicture(unit->getChapterType(), unit->getIndex());
    currentStep()->open();
}

void DungeonContent::hideChapterLayer() {
    if (stageStep_->deselectStage() || !hideStepTwo()) return;
    chapterLayer_->slideBackOut({this, &DungeonContent::resumeMap});
    chapterLayer_->fadeAway();
    if (GuidePhase* guide = GuideManager::getInstance()->funcGuideNode; guide && GuideManager::funcGuiding) {
        guide->hideStep();
    }
}

void DungeonContent::resumeMap() {
    layerBusy = false;
    dungeonMap_->resume();
}

void DungeonContent::resumeBackImmediately() {
    clearBusyFlags();
    preselect.reset();
    dungeonMap_->resumeDone();
    chapterLayer_->removeFromParent();
    clearLayers();
    setBackHomeVisible(true);
}

ChapterStep* DungeonContent::currentStep() const {
    switch (dungeonType) {
        case kDungeonTrial: return trialStep_;
        case kDungeonDiamond: return diamondStep_;
        default: return stageStep_;
    }
}

void DungeonContent::showStepTwo() {
    currentStep()->show();
}

bool DungeonContent::hideStepTwo() {
    return currentStep()->hide();
}

void DungeonContent::clearLayers() {
    stageStep_->detach();
    if (trialStep_) trialStep_->detach();
    if (diamondStep_) diamondStep_->detach();
    confirmStep_->removeFromParent();
}

// Into the battle and back

void DungeonContent::fight() {
    launcher_->fight();
}

void DungeonContent::chooseAssistant(const std::array<std::string, 2>& builtInNames) {
    if (Player::getInstance()->getLevel() < configs()->getSystemConfig("function_friends_level")) {
        confirmStep_->dropAssistant();
        startBattle();
    } else {
        confirmStep_->loadAssistants(builtInNames);
    }
}

void DungeonContent::startBattle() {
    launcher_->startBattle();
}

void DungeonContent::onBattleEnd() {
    if (!launcher_->leaveBattle()) return;
    confirmStep_->dropAssistant();
    showStepTwo();
    reportBattleEndToGuides();
    dispatch(events::kUpdateStarBonus);
}

void DungeonContent::reportBattleEndToGuides() {
    GuideManager* guide = GuideManager::getInstance();
    if (GuideManager::inPhase(4) || GuideManager::inPhase(10) || GuideManager::inPhase(13)) {
        guide->playStep(kStep4);
    } else if (GuideManager::inPhase(6) || GuideManager::inPhase(7)) {
        guide->playStep(kStep6);
    }

    if (GuideManager::inFuncGuide(kFriendsGuide)) {
        const bool justUnlocked = guide->funcGuideNode && guide->funcGuideNode->step == kStep1;
        guide->playFuncStep(justUnlocked ? kStep12 : kStep9);
    } else if (GuideManager::inFuncGuide(kEliteGuide)) {
        resumeBackImmediately();
        dungeonMap_->selectChapter(1);
        guide->playFuncStep(kStep2);
    } else if (DungeonMap::isGuidedOnMap()) {
        guide->playFuncStep(kStep2);
    }
}
