// The first battle: swiping, free play, the boss, its cast bar and its blow, the narrow and the wide board.

#include "app/MainScene.h"
#include "battle/BattleScene.h"
#include "battle/board/Matrix.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/Foe.h"
#include "core/Utils.h"
#include "engine/scene/Director.h"
#include "tutorial/GuideManager.h"
#include "tutorial/phases/Phases.h"
#include "ui/Ui.h"

namespace {

constexpr int kDemonId = 8;
constexpr int kReinforcements = 2;
constexpr int kParkedStep = guide::firstBattle::kFreePlay;

}  // namespace

/// Tutorial phase 2, over the battle scene.
class GuidePhase0 : public GuidePhase {
public:
    void preEnter() override {
        BattleScene* battle = BattleScene::getInstance();
        battle->start();
        Director::getInstance()->replaceScene(battle);
        dim(0);
        openMask(battle, 275, 47, {17, 275});
    }

    void onEnter() override {
        GuidePhase::onEnter();
        MainScene::getInstance()->removeChildByTag(kGuideTag);
    }

protected:
    bool admits(int reported) const override {
        if (reported == kStep3) return step == kStep1;
        if (reported == kStep5) return step == kParkedStep;
        if (reported == kStep10) return step == kStep9;
        return reported != kStepExtra && GuidePhase::admits(reported);
    }

    // The boss's blow (step 8) leaves its window for the next step to show.
    bool clearsMaskOnLeaving() const override { return step != kStep8; }

    void enterStep(int reported) override {
        BattleScene* battle = BattleScene::getInstance();
        switch (reported) {
            case kStep1:
                enter(kStep1);
                dim(0);
                clearMask();
                windowEverywhere();
                if (!rowsOf(kStep1)) playStep(kStep2);
                battle->resumeFromCount(0);
                break;
            case kStep2:
                enter(kStep2);
                tapNow();
                break;
            case kStep3:
                dim(0.6f);
                enter(kStep3);
                if (!rowsOf(kStep3)) playStep(kStep4);
                break;
            case kStep4:
                enter(kStep4);
                tapNow();
                break;
            // A step without rows of its own goes straight on to what its last row's tap does, so each step's rows
            // come after the rest of its set-up.
            case kStep5:
            case kStep6:
                enter(reported);
                clearMask();
                rowsOrTap(reported);
                break;
            case kStep7:
                enter(kStep7);
                clearMask();
                battle->pause(true);
                window(80, 380, 160, 73);
                rowsOrTap(kStep7);
                break;
            case kStep8:
                enter(kStep8);
                clearMask();
                window(0, 0, 100, 100);
                battle->pause(true);
                rowsOrTap(kStep8);
                break;
            case kStep9:
                // Blows still in flight when the hero was hit can bring the boss down to half before the rows of
                // step 8 have been read: the battle that step 8 paused must go on.
                battle->pause(false);
                enter(kStep9);
                clearMask();
                if (Foe* boss = this->boss()) boss->pause();
                rowsOrTap(kStep9);
                break;
            case kStep10:
                // The reinforcements may land before the rows of step 9 are over, which would leave the boss
                // waiting for good.
                if (Foe* boss = this->boss()) boss->resume();
                begin(kStep10);
                rowsOrTap(kStep10);
                break;
            case kStep11:
                enter(kStep11);
                rowsOrTap(kStep11);
                break;
            default: break;
        }
    }

    void onTap() override {
        BattleScene* battle = BattleScene::getInstance();
        Matrix* board = battle->getMatrix();
        switch (step) {
            case kStep1:
                if (rowIndex != 0) return;
                nextRow();
                showSwipeHint();
                break;
            case kStep3:
                if (!nextRow()) playStep(kStep4);
                break;
            case kStep4:
                hole(0, 0, 320, 480);
                step = kParkedStep;
                break;
            case kStep5:
                if (nextRow()) return;
                board->switchToFive();
                windowEverywhere();
                later(1.0f, [this] { playStep(kStep6); });
                break;
            case kStep6:
                if (nextRow()) return;
                if (Foe* boss = this->boss()) boss->resume();
                hole(0, 0, 320, 480);
                break;
            case kStep7:
            case kStep8:
                if (nextRow()) return;
                hole(0, 0, 320, 480);
                battle->pause(false);
                break;
            case kStep9:
                if (rowIndex == 0) battle->getEnemy()->addSpawn(kDemonId, kReinforcements);
                if (nextRow()) return;
                if (Foe* boss = this->boss()) boss->resume();
                board->pause();
                windowEverywhere();
                later(1.0f, [this] { playStep(kStep10); });
                break;
            case kStep10:
                if (rowIndex == 0) {
                    hideAllDialogue();
                    board->switchToSeven();
                    board->resume();
                    windowEverywhere();
                    // A single row would leave the board covered for good.
                    later(1.0f, [this] {
                        if (!nextRow()) hole(0, 0, 320, 480);
                    });
                } else if (!nextRow()) {
                    hole(0, 0, 320, 480);
                }
                break;
            case kStep11:
                if (nextRow()) return;
                returnHome();
                break;
            default: break;
        }
    }

private:
    Foe* boss() const { return dynamic_cast<Foe*>(target.get()); }

    // A finger that slides right across the narrow board, with a trail behind it.
    void showSwipeHint() {
        clearMask();
        mask->onAddSpriteAndPosition(124, 44, {95, 150}, false);
        Sprite* finger = ui::add(dialogueLayer.get(), ui::sprite("guide_click0.png"), {154, 163}, 20, kHandTag);
        finger->runAction(act::repeatForever(
            act::sequence(act::moveBy(0.4f, {50, 0}), act::delay(0.39f), act::moveBy(0.01f, {-50, 0}))));
        Sprite* trail = ui::add(dialogueLayer.get(), Sprite::create(), {202, 173}, {1, 0.5f}, 20, kPointerTag);
        trail->setFlippedX(true);
        if (Animation* slide = Utils::createAnimation("guide_slide", 0.4f)) {
            trail->runAction(act::repeatForever(act::animate(slide)));
        }
    }

    void returnHome() {
        const RefPtr<GuidePhase0> self = this;
        dispatch(events::kCloseBattle);
        BattleScene* battle = BattleScene::getInstance();
        battle->unscheduleAll();
        Director::getInstance()->replaceScene(MainScene::getInstance());
        battle->clean();
        dropMask();
        GuideManager::getInstance()->nextPhase();
    }
};

GuidePhase* createFirstBattleGuide() {
    return makeGuide<GuidePhase0>(1);
}
