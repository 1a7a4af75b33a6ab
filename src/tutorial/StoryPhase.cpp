/*
 * Tells a stage's story in up to three parts: before the battle, after a win, and on the campaign
 * map. Each part gets an object of its own, which a tell function creates and starts; taps move
 * its rows on, and endPart then resumes whatever the part was holding up. The step field names the
 * part and decides what is resumed. The manager keeps no reference to a story, so its scene holds
 * it, and changing scenes needs a temporary reference.
 */
#include "tutorial/StoryPhase.h"

#include "app/MainScene.h"
#include "battle/BattleScene.h"
#include "battle/popups/BattleEndPopup.h"
#include "campaign/DungeonContent.h"
#include "campaign/map/DungeonMap.h"
#include "campaign/map/DungeonMapUnit.h"
#include "core/Configs.h"
#include "engine/scene/Director.h"
#include "engine/values/Array.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideMask.h"
#include "tutorial/GuidePhase.h"

namespace {

constexpr int kBeforeBattle = guide::kStoryBeforeBattle;
constexpr int kAfterWin = guide::kStoryAfterWin;
constexpr int kOnMap = guide::kStoryOnMap;
constexpr float kHomePoll = 0.1f;
constexpr int kCountFrom = 2;

bool homeIsRunning() {
    MainScene* home = MainScene::getInstance();
    return Director::getInstance()->getRunningScene() == home && home->isRunning();
}

}  // namespace

StoryPhase* StoryPhase::create(int chapter, int stage) {
    // The text before the battle decides for the whole stage: without it, the later parts are not
    // told either.
    if (!configs()->getStoryText(chapter, stage, kBeforeBattle)) return nullptr;
    return make<StoryPhase>(chapter, stage);
}

bool StoryPhase::tellBeforeBattle(int chapter, int stage) {
    StoryPhase* story = create(chapter, stage);
    if (story) story->playStep1();
    return story != nullptr;
}

bool StoryPhase::tellAfterWin(int chapter, int stage, BattleEndPopup* resultPopup) {
    StoryPhase* story = create(chapter, stage);
    if (!story) return false;
    // Set before the part starts, because a part without rows ends inside playStep2 and endPart
    // already needs the popup.
    story->resultPopup = resultPopup;
    story->playStep2();
    return true;
}

bool StoryPhase::tellOnMap(int chapter, int stage, DungeonMap* map, DungeonContent* content) {
    StoryPhase* story = create(chapter, stage);
    if (!story) return false;
    // As with the popup, endPart may read these before playStep3 returns.
    story->map = map;
    story->content = content;
    story->playStep3();
    return true;
}

StoryPhase::~StoryPhase() {
    // The mask is a child of the scene, not of the story, and would stay behind.
    if (mask) mask->removeFromParent();
}

bool StoryPhase::init(int chapterNumber, int stageNumber) {
    mask = GuideMask::create();
    addDialogueLayer();
    chapter = chapterNumber;
    stage = stageNumber;
    return mask != nullptr;
}

bool StoryPhase::showFirstDialogue(int part) {
    return showFirstRow(configs()->getStoryText(chapter, stage, part));
}

void StoryPhase::hideStep() {
    dialogueLayer->removeAllChildren();
    mask->clear();
}

void StoryPhase::playStep1() {
    showPart(kBeforeBattle);
}

void StoryPhase::playStep2() {
    showPart(kAfterWin);
}

void StoryPhase::showPart(int part) {
    hideStep();
    step = part;
    closing = canClose = false;
    rowIndex = 0;
    mask->onSetSpriteAndPosition(80, 47, {211, 180});
    mask->clear();
    // The story has to be on the scene before its rows start, since a part without rows takes it
    // off again at once.
    moveTo(BattleScene::getInstance());
    // Recorded as the part begins, so a story broken off halfway counts as told.
    GuideManager::getInstance()->recordStage(chapter, stage, part);
    if (!showFirstDialogue(part)) {
        // Without rows there is nothing to tap, so the part takes a tap itself and goes straight
        // on to endPart.
        canClose = true;
        touchEnded(0);
    }
}

// Called once directly and then by its own timer, every 0.1 seconds, until the home scene runs.
void StoryPhase::playStep3(float) {
    if (!homeIsRunning()) {
        // The battle is still on screen: wait on the home scene, whose timers start when it does.
        if (getParent() != MainScene::getInstance()) {
            // Happens on the first early call; later ticks find the story already on the home
            // scene and just go on waiting.
            removeFromParent(false);
            MainScene::getInstance()->addChild(this, GuidePhase::kGuideZ);
        }
        schedule(&StoryPhase::playStep3, kHomePoll);
        return;
    }
    // Left running, the timer would start the part afresh at every tick.
    unschedule(&StoryPhase::playStep3);
    hideStep();
    step = kOnMap;
    closing = canClose = false;
    rowIndex = 0;
    GuideManager::getInstance()->recordStage(chapter, stage, kOnMap);
    mask->onSetSpriteAndPosition(0, 0, {0, 0});
    mask->clear();
    MainScene::getInstance()->pushContent(kViewDungeon);
    moveTo(MainScene::getInstance());
    if (!showFirstDialogue(kOnMap)) {
        canClose = true;
        touchEnded(0);
    }
}

void StoryPhase::moveTo(Node* scene) {
    // Keeps the story alive between leaving one scene and joining the next.
    const RefPtr<StoryPhase> self = this;
    mask->removeFromParent(false);
    scene->addChild(mask, GuidePhase::kMaskZ);
    removeFromParent(false);
    scene->addChild(this, GuidePhase::kGuideZ);
    mask->onTouch({this, &StoryPhase::touchEndedHandler});
}

void StoryPhase::touchEnded(float) {
    if (!canClose || closing) return;
    closing = true;
    cancelAutoNext();
    if (!showNextDialogue()) endPart();
}

void StoryPhase::endPart() {
    // The story leaves its scene here, but lives on to the end of the frame.
    const RefPtr<StoryPhase> self = this;
    // The mask goes first, so that it no longer covers what the cases below resume or show.
    mask->removeFromParent(false);
    switch (step) {
        case kBeforeBattle:
            BattleScene::getInstance()->resumeFromCount(kCountFrom);
            removeFromParent();
            break;
        case kAfterWin:
            removeFromParent();
            if (BattleEndPopup* popup = resultPopup.get()) popup->show();
            break;
        case kOnMap:
            if (DungeonMap* world = map.get()) {
                // After a story of chapter 3, chapter 4 lights up on the map; where there is no
                // next chapter, nothing does.
                if (DungeonMapUnit* next = world->getNormalChapter(chapter + 1)) next->shine();
            }
            if (DungeonContent* screen = content.get()) screen->resumeBackImmediately();
            removeFromParent();
            // Reported last, when the story is already off the scene, so that the tutorial's last
            // phase can go on from there. Outside that phase nothing is reported.
            if (guide::inPhase(guide::Phase::kLastStage)) guide::playStep(guide::lastStage::kMapStoryTold);
            break;
        default: break;
    }
}
