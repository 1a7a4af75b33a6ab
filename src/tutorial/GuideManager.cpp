#include "tutorial/GuideManager.h"

#include "app/MainScene.h"
#include "core/NetManager.h"
#include "core/Toast.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MessageBox.h"
#include "tutorial/GuidePhase.h"
#include "tutorial/Guides.h"

namespace {

constexpr int kIntroPhase = 1;
constexpr int kBattlePhase = 2;
constexpr int kGuideZOrder = 1111;
constexpr int kGuideTag = 910;
constexpr int kCheckpointBits = 0xFFFFFF;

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
    node->retain();
    node->autorelease();
    node->stopAllActions();
    node->removeFromParent();
    node->cleanup();
    node.reset();
}

}  // namespace

GuideManager* GuideManager::getInstance() {
    static const RefPtr<GuideManager> instance = make<GuideManager>();
    return instance;
}

bool GuideManager::init() {
    onReply(commands::kGuideRecord, this, &GuideManager::ExitGuide);
    return true;
}

bool GuideManager::atStep(int number, int step) {
    const GuidePhase* node = inPhase(number) ? getInstance()->phaseNode.get() : nullptr;
    return node && node->step == step;
}

int GuideManager::funcStep() {
    const GuidePhase* node = getInstance()->funcGuideNode;
    return node ? node->step : 0;
}

void GuideManager::prepare(int firstPhase) {
    // The intro sets the first battle up, so whoever has only seen the intro sees it again.
    const int number = firstPhase == kBattlePhase ? kIntroPhase : firstPhase;
    if (number == kIntroPhase) {
        getPhase(number);
        guiding = true;
        return;
    }
    for (int attempt = 0; attempt < kBuildAttempts; ++attempt) {
        if (getPhase(number)) {
            guiding = true;
            return;
        }
    }
}

bool GuideManager::getPhase(int number) {
    loadGuideSheet();
    phase = number;
    dismiss(phaseNode);
    phaseNode = createPhase(number);
    return phaseNode != nullptr;
}

void GuideManager::showPhase() {
    if (phase == kIntroPhase) {
        Node* intro = createIntro();
        if (!intro) return exit();
        MainScene::getInstance()->removeChildByTag(kGuideTag);
        MainScene::getInstance()->addChild(intro, kGuideZOrder, kGuideTag);
        return;
    }
    if (phase == GUIDE_STEP_MAX + 1) recordStage(1, 6, 3);
    if (!getPhase(phase)) return exit();

    const int shown = phase;
    const RefPtr<GuidePhase> node = phaseNode;
    (shown == kBattlePhase + 1 ? guidedBattleScene() : MainScene::getInstance())->removeChildByTag(kGuideTag);
    node->preEnter();
    if (node != phaseNode) return;  // Preparing it has ended it.
    (shown == kBattlePhase ? guidedBattleScene() : MainScene::getInstance())->addChild(node, kGuideZOrder, kGuideTag);
}

void GuideManager::nextPhase() {
    if (!std::exchange(canNext, false)) return;
    if (phase >= kBattlePhase) sendCommand(commands::kGuideRecord, phase);
    ++phase;
    showPhase();
}

void GuideManager::exit() {
    guiding = false;
    phase = 0;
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

bool GuideManager::getFuncGuide(int index) {
    loadGuideSheet();
    funcGuideId = index;
    dismiss(funcGuideNode);
    funcGuideNode = createFuncGuide(index);
    return funcGuideNode != nullptr;
}

void GuideManager::showFunc() {
    const RefPtr<GuidePhase> node = funcGuideNode;
    if (!node) return;
    funcGuiding = true;
    node->preEnter();
    Director::getInstance()->getRunningScene()->addChild(node, kGuideZOrder, kGuideTag);
}

void GuideManager::exitFunc() {
    dismiss(funcGuideNode);
    funcGuiding = false;
    funcGuideId = kNoFuncGuide;
}

void GuideManager::playFuncStep(int step) {
    if (funcGuideNode && step >= kStepExtra && step <= kStep00) funcGuideNode->playStep(step);
}

void GuideManager::recordStage(int chapter, int stage, int step) {
    const int checkpoint = pack(chapter, stage, step);
    if (guiding && phase <= GUIDE_STEP_MAX) {
        localRecord = std::max(localRecord, checkpoint);
    } else if (checkpoint >= (record & kCheckpointBits)) {
        record = (record & ~kCheckpointBits) | checkpoint;
        sendCommand(commands::kGuideRecord, record);
    }
}

void GuideManager::RecordFuncStep(int flag) {
    record |= flag;
    sendCommand(commands::kGuideRecord, record);
}

bool GuideManager::checkStageRecorded(int chapter, int stage, int step) const {
    return (guiding && phase <= GUIDE_STEP_MAX ? localRecord : record & kCheckpointBits) >= pack(chapter, stage, step);
}

GuideManager::Checkpoint GuideManager::getStageRecord() const {
    const int place = (record & kCheckpointBits) / 8;
    return {place / 100, place % 100, record & 7};
}

void GuideManager::ExitGuide(const Reply& reply) {
    if (reply.timedOut()) {
        NetManager::handleErrorMessage(reply.code());
    } else if (!reply.succeeded()) {
        // The code goes on a line of its own, for the player to quote.
        showMessage(Configs::getText("ui_guide_error") + "\n" + std::to_string(reply.code()));
    }
}
