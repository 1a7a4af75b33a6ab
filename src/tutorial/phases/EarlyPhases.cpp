// Tutorial phases 4 to 7: the first stage, a hero sacrifice, the hero's skill and the first boss.

#include "app/MainScene.h"
#include "battle/BattleScene.h"
#include "core/Utils.h"
#include "tutorial/GuideManager.h"
#include "tutorial/phases/TutorialPhase.h"
#include "ui/Ui.h"

namespace {

// Shared by phases 4, 6 and 7. Phase 4 changes one field, on a copy.
const TutorialPhase::Look kCampaignLook{.view = kViewDungeon, .maskSize = {275, 47}, .maskAt = {17, 230}};

BattleScene* battle() {
    return BattleScene::getInstance();
}

}  // namespace

/// Phase 4: the first stage, from the world map to the fight, a swipe hint in the battle, and the way back home.
class GuidePhase2 : public TutorialPhase {
public:
    GuidePhase2() : TutorialPhase(withLateMask(kCampaignLook)) {}

    /// The second half of step 3: the battle is left free, with a hint to swipe down.
    void playStep6(float) {
        // The mask goes first, so that nothing lies over the battle while the hint plays.
        dropMask();
        Sprite* finger = ui::add(dialogueLayer.get(), ui::sprite("guide_click0.png"), {121, 213}, 20, kHandTag);
        // One round takes 0.8 seconds: the finger slides from 213 down to 163 in 0.4, rests for
        // 0.39 and jumps back in 0.01. Without the jump back it would sink by 50 each round.
        finger->runAction(act::repeatForever(
            act::sequence(act::moveBy(0.4f, {0, -50}), act::delay(0.39f), act::moveBy(0.01f, {0, 50}))));
        Sprite* trail = ui::add(dialogueLayer.get(), Sprite::create(), {119, 223}, {1, 0.5f}, 20, kPointerTag);
        trail->setRotation(270);
        if (Animation* slide = Utils::createAnimation("guide_slide", 0.4f)) {
            trail->runAction(act::repeatForever(act::animate(slide)));
        }
    }

protected:
    // Static because it runs before the base class is constructed. The look is taken by value, so
    // the shared constant stays as it is for the other phases.
    static Look withLateMask(Look look) {
        look.keepsLateMask = true;
        return look;
    }
    guide::Phase winCheckpoint() const override { return guide::Phase::kFirstStage; }

    void enterStep(int reported) override {
        switch (reported) {
            case kStep1: startOnWorldMap(); break;
            case kStep2: enterStageList(); break;
            case kStep3:
                enter(kStep3);
                moveToBattle();
                clearMask();
                rowsOf(kStep3);
                // The battle starts counting from zero under a hole as large as the screen, so it
                // can be played during the second before playStep6 drops the mask.
                battle()->resumeFromCount(0);
                hole(0, 0, 320, 480);
                scheduleOnce(&GuidePhase2::playStep6, 1.0f);
                break;
            case kStep4:
                enter(kStep4);
                moveHome();
                rowsOrTap(kStep4);
                break;
            case kStep5:
                enter(kStep5);
                dropMask();
                finish();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }

    // Rows are counted from 0. With rowIndex at 0, 1 or 2 a tap asks for the next row; at 3
    // nextRow is not called any more, so the fourth row is kept and the campaign button is pointed
    // at. If the rows run out sooner, the button is shown then.
    void onTap() override {
        if (step != kStep4) return;
        // The fourth row points at the way home and stays.
        if (rowIndex < 3 && nextRow()) return;
        dim(0.6f);
        pointAtCampaignButton();
    }
};

/// Phase 5: levelling the hero up by sacrificing another hero.
class GuidePhase3 : public TutorialPhase {
public:
    GuidePhase3()
        : TutorialPhase({.view = kViewHome, .maskSize = {80, 47}, .maskAt = {211, 180}, .pointsAtFight = false}) {}

    void hideStep() override {
        // Read before the base call, so the answer does not depend on what hiding does to step.
        const bool leavingSacrifice = step == kStep6;
        TutorialPhase::hideStep();
        if (leavingSacrifice) windowEverywhere();
    }

protected:
    bool admits(int reported) const override {
        // The first step is taken only when nothing has been played yet; the base decides on the
        // rest.
        if (reported == kStep1) return step <= 0;
        return TutorialPhase::admits(reported);
    }

    void enterStep(int reported) override {
        switch (reported) {
            // A single report of kStep1 runs through kStep2 to kStep3, so the hole over the hero
            // is the first thing the player sees.
            case kStep1:
                begin(kStep1);
                playStep(kStep2);
                break;
            case kStep2:
                enter(kStep2);
                playStep(kStep3);
                break;
            case kStep3: point(kStep3, 0, 210, 170, 214, 126, 306); break;
            case kStep4: point(kStep4, 88, 3, 60, 29, 140, 12); break;
            case kStep5: point(kStep5, 2, 52, 54, 54, 30, 60); break;
            // Both steps only tap themselves. What they show is chosen in onTap: the button for
            // kStep6, the way back for kStep8.
            case kStep6:
            case kStep8:
                enter(reported);
                tapNow();
                break;
            case kStep7:
                enter(kStep7);
                clearMask();
                // Without rows the back button is shown now; with rows it waits for the tap on the
                // last one.
                if (!rowsOf(kStep7)) pointAtBack();
                break;
            case kStep9:
                enter(kStep9);
                leadToCampaign();
                break;
            case kStep10:
                enter(kStep10);
                finish();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }

    void onTap() override {
        switch (step) {
            case kStep6: pointAt(177, 4, 60, 29, 230, 12); break;
            case kStep7:
                if (!nextRow()) pointAtBack();
                break;
            case kStep8: pointAtBack(); break;
            default: break;
        }
    }
};

/// Phase 6: the second stage, with the hero's health, mana and first skill.
class GuidePhase4 : public TutorialPhase {
public:
    GuidePhase4() : TutorialPhase(kCampaignLook) {}

protected:
    guide::Phase winCheckpoint() const override { return guide::Phase::kSecondStage; }

    bool admits(int reported) const override {
        // The skill's two reports come while step 4 waits for it, and leave the step as it is.
        if (reported == kStep7 || reported == kStep8) return step == kStep4;
        return TutorialPhase::admits(reported);
    }

    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                tapNow();
                break;
            case kStep2:
                enter(kStep2);
                tapNow();
                break;
            case kStep3:
                enter(kStep3);
                moveToBattle();
                dim(0.6f);
                clearMask();
                // The battle stands still while the rows explain it, and onTap lets it go after
                // the last one.
                battle()->pause(true);
                // In this phase the rows are filed two numbers above the step that shows them:
                // kStep3 shows those of kStep5, kStep4 those of kStep6 and kStep5 those of kStep7.
                // Change the two together.
                rowsOrTap(kStep5);
                window(0, 0, 100, 25);
                break;
            case kStep4:
                enter(kStep4);
                rowsOf(kStep6);
                battle()->pause(true);
                window(0, 0, 152, 75);
                // The battle runs again before the hand appears, so the player uses the skill in a
                // live fight.
                battle()->pause(false);
                pointAt(110, 5, 40, 40, 150, 16);
                break;
            case kStep7:
                clearMask();
                hole(140, 160, 40, 40);
                window(0, 240, 320, 240);
                hand(168, 169);
                break;
            // step is still kStep4 here. The text is taken away for a second and a half, so the
            // effect of the skill can be seen before kStep5 stops the battle again.
            case kStep8:
                hideStep();
                windowEverywhere();
                // Goes through the manager and captures nothing, so the delayed call does not rely
                // on this phase still being there.
                later(1.5f, [] { GuideManager::getInstance()->playStep(kStep5); });
                break;
            case kStep5:
                enter(kStep5);
                battle()->pause(true);
                rowsOrTap(kStep7);
                break;
            case kStep6:
                enter(kStep6);
                moveHome();
                finish();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }

    void onTap() override {
        switch (step) {
            case kStep1: pointAtWorldMap(); break;
            case kStep2:
                if (!nextRow()) click_firststage();
                break;
            case kStep3:
                if (nextRow()) return;
                battle()->pause(false);
                hole(0, 0, 320, 480);
                break;
            case kStep5:
                hideAllDialogue();
                battle()->pause(false);
                // The hole is 450 high and not 480, so the top 30 of the screen stay covered for
                // the rest of the fight.
                hole(0, 0, 320, 450);
                break;
            default: break;
        }
    }
};

/// Phase 7: the third stage, and the boss's skill bar.
class GuidePhase5 : public TutorialPhase {
public:
    GuidePhase5() : TutorialPhase(kCampaignLook) {}

protected:
    guide::Phase winCheckpoint() const override { return guide::Phase::kThirdStage; }

    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                rowsOf(kStep1);
                click_firststage();
                break;
            case kStep2:
                enter(kStep2);
                moveToBattle();
                // With rows, kStep3 follows from the tap on the last one; without, it must be
                // played here, or the battle would not be started.
                if (!rowsOf(kStep2)) playStep(kStep3);
                break;
            case kStep3:
                enter(kStep3);
                // The tap runs at once and starts the battle from count zero, so this step needs
                // nothing from the player.
                tapNow();
                break;
            case kStep4:
                enter(kStep4);
                rowsOf(kStep4);
                // Must come before tapNow. If the step has a single row, that tap already lifts
                // the pause; pausing afterwards would leave the battle standing with no tap left
                // to free it.
                battle()->pause(true);
                window(80, 380, 160, 73);
                tapNow();
                break;
            case kStep5:
                enter(kStep5);
                // The battle is not paused for these rows. The full hole comes now if there are
                // none, otherwise after the last one.
                if (!rowsOf(kStep5)) hole(0, 0, 320, 480);
                break;
            case kStep6:
                // Starts afresh with begin, which takes nothing away, so the mask is cleared and
                // dropped by hand before the phase finishes.
                begin(kStep6);
                clearMask();
                dropMask();
                finish();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }

    // Each branch that runs out of rows either plays the next step or opens the whole screen, so
    // the player is not left behind a closed mask.
    void onTap() override {
        switch (step) {
            case kStep2:
                if (!nextRow()) playStep(kStep3);
                break;
            case kStep3:
                battle()->resumeFromCount(0);
                hole(0, 0, 320, 480);
                break;
            case kStep4:
                if (nextRow()) return;
                hole(0, 0, 320, 480);
                battle()->pause(false);
                break;
            case kStep5:
                if (!nextRow()) hole(0, 0, 320, 480);
                break;
            default: break;
        }
    }
};

// Null for a phase outside 4 to 7. The dialogue id is derived from the phase itself, unlike the
// fixed numbers of the feature guides.
GuidePhase* createEarlyPhase(guide::Phase phase) {
    using enum guide::Phase;
    switch (phase) {
        case kFirstStage: return makeGuide<GuidePhase2>(guide::dialogueId(kFirstStage));
        case kHeroSacrifice: return makeGuide<GuidePhase3>(guide::dialogueId(kHeroSacrifice));
        case kSecondStage: return makeGuide<GuidePhase4>(guide::dialogueId(kSecondStage));
        case kThirdStage: return makeGuide<GuidePhase5>(guide::dialogueId(kThirdStage));
        default: return nullptr;
    }
}
