/*
 * Runs the campaign screen as a chain: a unit chosen on the map sets the dungeon type and chapter,
 * the chapter layer comes up over the map, and the step for that type opens on it. The steps get
 * this object at creation and share its public selection and busy flags. The launcher takes over
 * for the battle, and its close event leads back to the same step. Closing goes the other way,
 * either animated through hideChapterLayer() or at once through resumeBackImmediately(). Along the
 * way the screen reports entries, exits and battle ends to the tutorial and the feature guides.
 */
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
#include "model/Session.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

using guide::FeatureGuide;
using guide::Phase;

namespace {

constexpr int kChapterLayerZ = 1;
/// The way home stays above the map and every layer over it.
constexpr float kBackHomeGlobalZ = 1;
constexpr float kMerchantDelay = 0.5f;

/// The stage whose story ends the tutorial.
constexpr StagePlace kTutorialFinale{1, 6};

/// The finale's story is told once in a run to each account, however often the screen is entered.
struct FinaleTold : Ref {
    bool told = false;
};

}  // namespace

DungeonContent* DungeonContent::create() {
    return make<DungeonContent>();
}

DungeonContent::DungeonContent() = default;
DungeonContent::~DungeonContent() = default;

bool DungeonContent::init() {
    if (!ContentView::init("")) return false;
    backHomeMenu_->setGlobalZOrder(kBackHomeGlobalZ);
    dungeonMap_ = ui::add(this, DungeonMap::create());
    dungeonMap_->registerUnitSelectHandler({this, &DungeonContent::showChapterLayer});

    // Created here but not added as a child: showChapterLayer() attaches it, and whether it has a
    // parent later tells if a chapter is open.
    chapterLayer_ = make<ChapterLayer>(Handler{this, &DungeonContent::hideChapterLayer});
    stageStep_ = StageStep::create(*this);
    trialStep_ = TrialStep::create(*this);
    diamondStep_ = DiamondStep::create(*this);
    confirmStep_ = ConfirmStep::create(*this);
    // Comes after the confirm step, which it takes by reference.
    launcher_ = construct<BattleLauncher>(*this, *confirmStep_);
    listenForRequests();
    return true;
}

// Most of these arrive while a battle or another screen is showing.
void DungeonContent::listenForRequests() {
    // The map opens these at once, whether it was zoomed into another place or not.
    listenAlways(events::kGotoTrial, [this] { dungeonMap_->selectImmediately(dungeonMap_->getTrial()); });
    // The event's integer is the number of the special chapter.
    listenAlways(events::kGotoSpecial, [this](Event* event) {
        dungeonMap_->selectImmediately(dungeonMap_->getSpecialChapter(event->getInteger()));
    });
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
    if (guide::guiding) {
        // The early return also skips the caption update and leaves the busy flags as they are.
        if (!reportEntryToTutorial()) return;
    } else if (!guide::featureGuiding) {
        checkStageRecord();
    }
    confirmStep_->updateCaption();
    clearBusyFlags();
}

bool DungeonContent::reportEntryToTutorial() {
    // A reference into the object kept by the session, so the exchange below writes through to it
    // and the mark outlives this screen.
    bool& finaleTold = Session::current().kept<FinaleTold>()->told;
    const int step = guide::phaseStep();
    switch (guide::phase) {
        case Phase::kNaming: guide::playStep(guide::naming::kCampaignEntered); break;
        case Phase::kHeroSacrifice: guide::playStep(guide::heroSacrifice::kCampaignEntered); break;
        case Phase::kSoldierTeam:
        case Phase::kHeroTeam: guide::playStep(guide::team::kCampaignEntered); break;
        case Phase::kMissions: dungeonMap_->selectChapter(1); break;
        case Phase::kSoldierSacrifice:
            // At this one step the tutorial takes the screen over, and false tells onEnter() to
            // stop. Every other case ends in true.
            if (step != guide::soldierSacrifice::kBackFromAltar) break;
            guide::playStep(guide::soldierSacrifice::kCampaignEntered);
            return false;
        case Phase::kLastStage:
            // The step is tested first, so a visit at or past the stage list does not mark the
            // story as told. The exchange then returns the old value and sets the mark in one go,
            // so a second entry breaks off here.
            if (step >= guide::campaign::kStageList || std::exchange(finaleTold, true)) break;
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
    // A busy map holds up the way home only while no chapter layer is attached. Once the layer is
    // up, the two busy flags decide alone.
    const bool zooming = dungeonMap_->isBusy() && !chapterLayer_->getParent();
    if (layerBusy || confirmBusy || zooming) return;
    // Resets the map and takes the layers off before the base class leaves, so the screen is found
    // on the plain map next time. It also runs ahead of the guide steps below.
    resumeBackImmediately();
    ContentView::backHome();

    if (guide::inPhase(Phase::kSparkSummon) || guide::inPhase(Phase::kDiamondSummon)) {
        guide::playStep(guide::summon::kBackHome);
    } else if (guide::inPhase(Phase::kFirstStage)) {
        guide::playStep(guide::firstStage::kBackHome);
    } else if (!guide::guiding && guide::inFeatureGuide(FeatureGuide::kFriends)) {
        guide::playFeatureStep(guide::friendsGuide::kBackHome);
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
    // Dropped before the type is checked, so a request for another type still clears an older
    // preselection.
    preselect.reset();
    if (type != kDungeonNormal && type != kDungeonElite) return;
    // Kept only for a chapter that opens, so that a locked one leaves no stage to be opened later.
    preselect = Preselection{type, stageNumber};
    if (!dungeonMap_->selectChapter(chapterNumber)) preselect.reset();
}

void DungeonContent::checkStageRecord() {
    const guide::Checkpoint told = guide::getStageRecord();
    // Two conditions: the record stands at the story after a win, and the texts hold a map part
    // for that stage. Otherwise nothing happens.
    if (told.step == guide::kStoryAfterWin && configs()->getStoryText(told.chapter, told.stage, guide::kStoryOnMap)) {
        tellMapStory(told.chapter, told.stage);
    }
}

void DungeonContent::tellMapStory(int chapterNumber, int stageNumber) {
    guide::tellStoryOnMap(chapterNumber, stageNumber, dungeonMap_.get(), this);
}

void DungeonContent::showSecretMerchant() {
    ask(SecretShopPopup::create());
}

// Between the map and the second step

void DungeonContent::showChapterLayer(DungeonMapUnit* unit) {
    // Type and chapter must be set before currentStep() is called, since it picks the step by
    // dungeonType.
    dungeonType = unit->getDungeonType();
    chapter = unit->getIndex();
    if (!chapterLayer_->getParent()) addChild(chapterLayer_, kChapterLayerZ);
    chapterLayer_->showPicture(unit->getChapterType(), unit->getIndex());
    currentStep()->open();
}

void DungeonContent::hideChapterLayer() {
    // Closes one level at a time. If deselectStage() returns true, the request is used up and the
    // chapter stays open. Otherwise the step is asked to hide, and if it refuses because of a
    // running transition, nothing else moves.
    if (stageStep_->deselectStage() || !hideStepTwo()) return;
    // The map resumes through this callback, and layerBusy is cleared there too, not here.
    chapterLayer_->slideBackOut({this, &DungeonContent::resumeMap});
    chapterLayer_->fadeAway();
    if (guide::featureGuiding) guide::hideFeatureStep();
}

void DungeonContent::resumeMap() {
    layerBusy = false;
    dungeonMap_->resume();
}

void DungeonContent::resumeBackImmediately() {
    // Flags and preselection go first, as this path cuts off transitions instead of waiting for
    // their callbacks to clear them.
    clearBusyFlags();
    preselect.reset();
    dungeonMap_->resumeDone();
    chapterLayer_->removeFromParent();
    clearLayers();
    // The diamond stages hide the way home while they are open.
    setBackHomeVisible(true);
}

ChapterStep* DungeonContent::currentStep() const {
    switch (dungeonType) {
        case kDungeonTrial: return trialStep_;
        case kDungeonDiamond: return diamondStep_;
        // Normal, elite and special chapters all share the stage list.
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
    // Below the friends level the confirm step is skipped: any assistant still held is dropped,
    // and the battle starts directly.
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
    // False means that the battle that closed was not the campaign's, so the steps and guides are
    // left alone.
    if (!launcher_->leaveBattle()) return;
    confirmStep_->dropAssistant();
    // The step returns before the guides are told, so they act on a screen that is already
    // rebuilt. The elite guide then tears it down again to go to the map.
    showStepTwo();
    reportBattleEndToGuides();
    dispatch(events::kUpdateStarBonus);
}

void DungeonContent::reportBattleEndToGuides() {
    // The tutorial phases and the feature guides are checked separately, so this chain does not
    // keep the one below from running.
    if (guide::inPhase(Phase::kFirstStage) || guide::inPhase(Phase::kFourthStage) ||
        guide::inPhase(Phase::kStarChest)) {
        guide::playStep(guide::campaign::kBackFromBattle);
    } else if (guide::inPhase(Phase::kSecondStage) || guide::inPhase(Phase::kThirdStage)) {
        guide::playStep(guide::campaign::kBackFromLesson);
    }

    if (guide::inFeatureGuide(FeatureGuide::kFriends)) {
        // Read before playFeatureStep() is called, because the choice depends on the step the
        // guide stands at now.
        const bool justUnlocked = guide::atFeatureStep(FeatureGuide::kFriends, guide::friendsGuide::kUnlocked);
        guide::playFeatureStep(justUnlocked ? guide::friendsGuide::kBackFromUnlockingBattle
                                            : guide::friendsGuide::kBackFromBattle);
    } else if (guide::inFeatureGuide(FeatureGuide::kElite)) {
        // The elite guide goes on at the map, so the open chapter is removed before chapter 1 is
        // selected and the step is played.
        resumeBackImmediately();
        dungeonMap_->selectChapter(1);
        guide::playFeatureStep(guide::chapterGuide::kBackFromBattle);
    } else if (DungeonMap::isGuidedOnMap()) {
        guide::playFeatureStep(guide::chapterGuide::kBackFromBattle);
    }
}
