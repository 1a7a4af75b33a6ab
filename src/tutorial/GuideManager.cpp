/*
 * Keeps at most one tutorial phase node and one feature guide node, and builds, shows and drops
 * them on request. Screens come in through the lambdas of managerHooks; the tutorial then runs
 * from prepare through showPhase to nextPhase, which shows the following phase, until exit clears
 * both nodes. What is running is told by shared variables in the guide namespace (guiding, phase,
 * feature, record), and most methods here read or change them. Stage progress is packed into one
 * integer, so that two checkpoints can be compared as plain numbers.
 */
#include "tutorial/GuideManager.h"

#include "app/MainScene.h"
#include "core/NetManager.h"
#include "core/Toast.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MessageBox.h"
#include "model/Session.h"
#include "tutorial/GuidePhase.h"
#include "tutorial/Guides.h"
#include "tutorial/StoryPhase.h"

using guide::FeatureGuide;
using guide::Phase;

namespace {

constexpr int kGuideZOrder = 1111;
constexpr int kGuideTag = 910;
// The low 24 bits of the record hold the packed checkpoint; recordStage carries the bits above
// them over unchanged.
constexpr int kCheckpointBits = 0xFFFFFF;

// Chapter 2, stage 5, step 1 gives 205 * 8 + 1 = 1641. The numbers grow in playing order as long
// as a stage stays below 100 and a step below 8; step 9 would be stored as 1.
int pack(int chapter, int stage, int step) {
    return (chapter * 100 + stage) * 8 + (step & 7);
}

void loadGuideSheet() {
    SpriteFrameCache::getInstance()->addSheet("anim_guide.plist");
}

constexpr int kBuildAttempts = 11;

// A guide often ends inside one of its own handlers, and goes on running them: it is kept to the frame's end.
void dismiss(RefPtr<GuidePhase>& node) {
    if (!node) return;
    // The extra reference goes to the autorelease pool, so neither the removal nor the reset below
    // can destroy a node whose own method is still running.
    node->retain();
    node->autorelease();
    // The node outlives this call, so its delayed calls and fades have to be stopped or they could
    // still fire.
    node->stopAllActions();
    node->removeFromParent();
    node->cleanup();
    node.reset();
}

// An empty result means that no guide is up, which differs from step 0, the value a new guide
// starts with.
std::optional<int> stepOf(const GuidePhase* node) {
    if (!node) return std::nullopt;
    return node->step;
}

GuideManager* manager() {
    return GuideManager::getInstance();
}

}  // namespace

// Like every call before, each hook creates the manager on first use.
guide::Hooks guide::managerHooks() {
    // The lambdas capture nothing and look the node up on each call, so a stored hook follows
    // phaseNode and funcGuideNode when they are replaced.
    return {
        .phaseStep = [] { return stepOf(manager()->phaseNode); },
        .featureStep = [] { return stepOf(manager()->funcGuideNode); },
        .playStep = [](int step) { manager()->playStep(step); },
        .playFeatureStep = [](int step) { manager()->playFuncStep(step); },
        .hidePhaseStep =
            [] {
                if (GuidePhase* node = manager()->phaseNode) node->hideStep();
            },
        .hideFeatureStep =
            [] {
                if (GuidePhase* node = manager()->funcGuideNode) node->hideStep();
            },
        .setPhaseTarget =
            [](Node* target) {
                if (GuidePhase* node = manager()->phaseNode) node->target = target;
            },
        .setFeatureTarget =
            [](Node* target) {
                if (GuidePhase* node = manager()->funcGuideNode) node->target = target;
            },
        .nextPhase = [] { manager()->nextPhase(); },
        .exit = [] { manager()->exit(); },
        .abandon = [](const char* textKey) { manager()->abandon(textKey); },
        .showFeatureGuide =
            [](FeatureGuide index) {
                GuideManager* guides = manager();
                if (!guides->getFuncGuide(index)) return false;
                guides->showFunc();
                return true;
            },
        .checkStageRecorded = [](int chapter, int stage,
                                 int step) { return manager()->checkStageRecorded(chapter, stage, step); },
        .getStageRecord = [] { return manager()->getStageRecord(); },
        .prepare = [] { manager()->prepare(guide::phaseNumbered(guide::record + 1)); },
        .showPhase = [] { manager()->showPhase(); },
        .tellStoryBeforeBattle = &StoryPhase::tellBeforeBattle,
        .tellStoryAfterWin = &StoryPhase::tellAfterWin,
        .tellStoryOnMap = &StoryPhase::tellOnMap,
    };
}

GuideManager* GuideManager::getInstance() {
    static const RefPtr<GuideManager> instance = make<GuideManager>();
    return instance;
}

namespace {

struct LocalRecord : Ref {
    int checkpoint = 0;
};

}  // namespace

int& GuideManager::localRecord() {
    // The reference points into the current session's record; fetch it again for each use rather
    // than keep it over a change of account.
    return Session::current().kept<LocalRecord>()->checkpoint;
}

bool GuideManager::init() {
    onReply(commands::kGuideRecord, this, &GuideManager::ExitGuide);
    return true;
}

void GuideManager::prepare(Phase firstPhase) {
    // The intro sets the first battle up, so whoever has only seen the intro sees it again.
    const Phase number = firstPhase == Phase::kFirstBattle ? Phase::kIntro : firstPhase;
    if (number == Phase::kIntro) {
        // The result is ignored because createPhase has no node for the intro. The call still sets
        // guide::phase and dismisses an earlier phase.
        getPhase(number);
        guide::guiding = true;
        return;
    }
    for (int attempt = 0; attempt < kBuildAttempts; ++attempt) {
        if (getPhase(number)) {
            guide::guiding = true;
            return;
        }
    }
}

// guide::phase changes even when no node can be built, so the caller has to look at the result.
bool GuideManager::getPhase(Phase number) {
    loadGuideSheet();
    guide::phase = number;
    dismiss(phaseNode);
    phaseNode = createPhase(number);
    return phaseNode != nullptr;
}

void GuideManager::showPhase() {
    const Phase phase = guide::phase;
    if (phase == Phase::kIntro) {
        // The intro is not a GuidePhase and phaseNode stays null while it shows, so steps reported
        // meanwhile do nothing.
        Node* intro = createIntro();
        if (!intro) return exit();
        MainScene::getInstance()->removeChildByTag(kGuideTag);
        MainScene::getInstance()->addChild(intro, kGuideZOrder, kGuideTag);
        return;
    }
    // The tutorial's regular end: createPhase has no node for kFinished, so after this record
    // getPhase fails and exit clears up.
    if (phase == Phase::kFinished) recordStage(1, 6, guide::kStoryOnMap);
    if (!getPhase(phase)) return exit();

    // preEnter may end this phase or start another, which replaces phaseNode. The local reference
    // keeps the node valid for the comparison after it, and a replaced node is not put on the
    // scene.
    const RefPtr<GuidePhase> node = phaseNode;
    (phase == Phase::kNaming ? guidedBattleScene() : MainScene::getInstance())->removeChildByTag(kGuideTag);
    node->preEnter();
    if (node != phaseNode) return;  // Preparing it has ended it.
    (phase == Phase::kFirstBattle ? guidedBattleScene() : MainScene::getInstance())
        ->addChild(node, kGuideZOrder, kGuideTag);
}

void GuideManager::nextPhase() {
    // A second call finds canNext false and does nothing until the next phase has entered its
    // scene, so a repeated tap cannot skip a phase.
    if (!std::exchange(canNext, false)) return;
    const Phase ended = guide::phase;
    // The number sent is that of the phase just ended, and the prepare hook starts at the record
    // plus one: a record of 4 resumes at phase 5.
    if (ended >= Phase::kFirstBattle) sendCommand(commands::kGuideRecord, guide::number(ended));
    guide::phase = guide::phaseNumbered(guide::number(ended) + 1);
    showPhase();
}

void GuideManager::exit() {
    guide::guiding = false;
    guide::phase = Phase::kNone;
    dismiss(phaseNode);
    exitFunc();
}

void GuideManager::abandon(const char* textKey) {
    Director::getInstance()->popScene();
    engine::MessageBox::show(Configs::getText(textKey));
    exit();
}

void GuideManager::playStep(int step) {
    // The tutorial's phases have no steps 12 and 13; those are the feature guides' own.
    const bool known = (step >= kStepExtra && step <= kStep11) || step == kStep00;
    if (phaseNode && known) phaseNode->playStep(step);
}

bool GuideManager::getFuncGuide(FeatureGuide index) {
    loadGuideSheet();
    guide::feature = index;
    dismiss(funcGuideNode);
    funcGuideNode = createFuncGuide(index);
    return funcGuideNode != nullptr;
}

void GuideManager::showFunc() {
    const RefPtr<GuidePhase> node = funcGuideNode;
    if (!node) return;
    guide::featureGuiding = true;
    node->preEnter();
    Director::getInstance()->getRunningScene()->addChild(node, kGuideZOrder, kGuideTag);
}

void GuideManager::exitFunc() {
    dismiss(funcGuideNode);
    guide::featureGuiding = false;
    guide::feature = FeatureGuide::kNone;
}

void GuideManager::playFuncStep(int step) {
    // Unlike playStep, this takes the whole range, steps 12 and 13 included.
    if (funcGuideNode && step >= kStepExtra && step <= kStep00) funcGuideNode->playStep(step);
}

void GuideManager::recordStage(int chapter, int stage, int step) {
    const int checkpoint = pack(chapter, stage, step);
    if (keepsLocalRecord()) {
        // The larger value wins, so replaying an earlier stage never lowers the local checkpoint.
        localRecord() = std::max(localRecord(), checkpoint);
    } else if (checkpoint >= (guide::record & kCheckpointBits)) {
        // Replaces the low 24 bits and keeps the flags above. With 1641 stored, a report of
        // chapter 2, stage 4, step 3 (1635) does not get here, while an equal checkpoint does and
        // is sent again.
        guide::record = (guide::record & ~kCheckpointBits) | checkpoint;
        sendCommand(commands::kGuideRecord, guide::record);
    }
}

// Flags are only ever added. One within kCheckpointBits would change the stage checkpoint, so they
// have to lie above it.
void GuideManager::RecordFuncStep(int flag) {
    guide::record |= flag;
    sendCommand(commands::kGuideRecord, guide::record);
}

bool GuideManager::checkStageRecorded(int chapter, int stage, int step) const {
    // A later checkpoint counts for all earlier ones: with 1641 stored, 1635 is recorded and 1642
    // is not. The mask applies to the server's record alone.
    return (keepsLocalRecord() ? localRecord() : guide::record & kCheckpointBits) >= pack(chapter, stage, step);
}

GuideManager::Checkpoint GuideManager::getStageRecord() const {
    // Undoes pack: 1641 / 8 is 205, so chapter 2 and stage 5, and 1641 & 7 is step 1. It reads the
    // server's record even while checkpoints are kept locally.
    const int place = (guide::record & kCheckpointBits) / 8;
    return {place / 100, place % 100, guide::record & 7};
}

bool GuideManager::keepsLocalRecord() {
    return guide::guiding && guide::phase <= Phase::kLastStage;
}

// Handles the replies to every kGuideRecord command. It reports failures and leaves the running
// guide as it is.
void GuideManager::ExitGuide(const Reply& reply) {
    if (reply.timedOut()) {
        NetManager::handleErrorMessage(reply.code());
    } else if (!reply.succeeded()) {
        // The code goes on a line of its own, for the player to quote.
        showMessage(Configs::getText("ui_guide_error") + "\n" + std::to_string(reply.code()));
    }
}
