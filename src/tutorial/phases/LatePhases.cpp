// Tutorial phases 12 to 16: the team's hero, the star chest, the missions, soldier growth and the last stage.

#include "app/MainScene.h"
#include "tutorial/phases/TutorialPhase.h"

namespace {

// Guides the player through five late phases, each reacting to reported steps by marking a spot to
// touch, showing rows or moving between screens. A report has to pass admits() and then reaches
// enterStep(), which hands steps it does not know to TutorialPhase; onTap() turns the rows where a
// phase needs more than that. Checkpoints are taken either in a step or through winCheckpoint().
// createLatePhase() picks the class for a phase, and the three campaign phases share the look
// below.
constexpr TutorialPhase::Look kCampaignLook{
    .view = kViewDungeon, .maskSize = {275, 47}, .maskAt = {17, 230}, .keepsLateMask = true};

}  // namespace

/// Phase 12: the team editor again, this time for the team's hero.
class GuidePhase10 : public TutorialPhase {
public:
    GuidePhase10()
        : TutorialPhase({.view = kViewHome, .maskSize = {80, 47}, .maskAt = {211, 180}, .gate = Gate::kBelow}) {}

protected:
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                playStep(kStep2);
                break;
            // The first four numbers are the marked rectangle, the last two the hand: here x runs
            // from 229 to 311 and y from 203 to 235, with the hand at (300, 200).
            case kStep2: point(kStep2, 229, 203, 82, 32, 300, 200); break;
            case kStep4: point(kStep4, 98, 417, 61, 59, 155, 417); break;
            case kStep5: point(kStep5, 221, 216, 82, 32, 290, 216); break;
            case kStep6:
                enter(kStep6);
                checkpoint(guide::Phase::kHeroTeam);
                // The result is ignored because the extra step points at the button with or
                // without rows.
                rowsOf(kStep6);
                playStep(kStepExtra);
                break;
            case kStepExtra:
                // This step counts only directly after step 6; reported at another time it changes
                // nothing.
                if (step != kStep6) break;
                clearMask();
                pointAt(220, 342, 82, 32, 290, 352);
                break;
            case kStep7:
                enter(kStep7);
                clearMask();
                leadToCampaign();
                break;
            case kStep8:
                enter(kStep8);
                clearMask();
                dropMask();
                finish();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }

    void onTap() override {
        // The phase can end in two ways: here, when a tap in step 7 finds no further row, or by a
        // report of step 8.
        if (step == kStep7 && !nextRow()) finish();
    }
};

/// Phase 13: the fifth stage, then the star chest.
class GuidePhase11 : public TutorialPhase {
public:
    GuidePhase11() : TutorialPhase(kCampaignLook) {}

protected:
    guide::Phase winCheckpoint() const override { return guide::Phase::kStarChest; }

    void enterStep(int reported) override {
        switch (reported) {
            case kStep1: startOnWorldMap(); break;
            case kStep2: enterStageList(); break;
            case kStep4:
                enter(kStep4);
                moveHome();
                // Without rows there would be no row to tap, so the chest is marked at once;
                // otherwise onTap() does it.
                if (!rowsOf(kStep4)) pointAtChest();
                break;
            case kStep5:
                enter(kStep5);
                dropMask();
                finish();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }

    bool admits(int reported) const override {
        // The return home is accepted only from the stage list, so a second report of step 4 does
        // not move home again.
        if (reported == kStep4) return step == kStep2;
        return TutorialPhase::admits(reported);
    }

    void onTap() override {
        // The fourth row shows the chest, and the rows go on over it; their taps do nothing more.
        if (step != kStep4 || rowIndex > 3) return;
        // Taps at index 0, 1 and 2 turn the row, and the tap at index 3 goes on to the chest. If
        // the rows run out sooner, nextRow() fails and the chest is marked then.
        if (rowIndex < 3 && nextRow()) return;
        // Hiding comes first, as it would otherwise take away the row shown below.
        hideAllDialogue();
        pointAtChest();
        if (hasNextRow()) nextRow();
    }

private:
    void pointAtChest() { pointAt(174, 62, 41, 41, 210, 62); }
};

/// Phase 14: the sixth stage, whose victory opens the missions.
class GuidePhase12 : public TutorialPhase {
public:
    GuidePhase12() : TutorialPhase(kCampaignLook) {}

protected:
    guide::Phase winCheckpoint() const override { return guide::Phase::kMissions; }

    bool admits(int reported) const override {
        // Step 4 may come from any earlier step, even with the stage list skipped, but not a
        // second time.
        if (reported == kStep4) return step < kStep4;
        // Accepted at any moment, even early or repeated, since this step only clears the guide's
        // display.
        if (reported == kStep6) return true;
        return TutorialPhase::admits(reported);
    }

    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                playStep(kStep2);
                break;
            case kStep2: enterStageList(); break;
            case kStep4:
                enter(kStep4);
                leaveBattle();
                break;
            case kStep5:
                enter(kStep5);
                pointAt(265, 320, 50, 50, 300, 315);
                break;
            case kStep6:
                // The step is set directly, without enter(), and the display is removed without
                // calling finish().
                step = kStep6;
                dropMask();
                hideAllDialogue();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }
};

/// Phase 15: sacrificing soldiers to a soldier and raising its stars.
class GuidePhase13 : public TutorialPhase {
public:
    GuidePhase13() : TutorialPhase({.maskSize = {275, 47}, .maskAt = {17, 230}}) {}

protected:
    bool admits(int reported) const override {
        // These steps may be skipped but not taken backwards: at step 6 a report of step 8 is
        // admitted, after which step 7 is refused because 8 is not below 7.
        if (reported >= kStep7 && reported <= kStep9) return step < reported;
        return TutorialPhase::admits(reported);
    }

    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                moveHome();
                rowsOf(kStep1);
                pointAt(0, 80, 80, 100, 80, 80);
                break;
            case kStep2: point(kStep2, 129, 5, 60, 29, 169, 12); break;
            case kStep3: point(kStep3, 2, 52, 54, 54, 30, 60); break;
            case kStep4:
                enter(kStep4);
                pointAt(177, 4, 60, 29, 230, 12);
                break;
            case kStepExtra:
                // The sacrifice went through; the soldier screen tells the rest in a popup of its own.
                checkpoint(guide::Phase::kSoldierSacrifice);
                hideAllDialogue();
                dropMask();
                break;
            case kStep5:
                enter(kStep5);
                // The extra step dropped the mask, so it is put over the home scene again before
                // step 6 opens a window in it. The mask member must therefore still hold it.
                MainScene::getInstance()->addChild(mask, kMaskZ);
                break;
            case kStep6:
                enter(kStep6);
                rowsOf(kStep6);
                // The window starts at the same corner as the 54 by 54 spot of step 3, but is 318
                // wide and so reaches the right edge at 320.
                window(2, 52, 318, 54);
                break;
            case kStep7:
                enter(kStep7);
                clearMask();
                // With rows, the way back is marked only after the last one has been tapped.
                if (!rowsOf(kStep7)) pointAtBack();
                break;
            case kStep8:
                enter(kStep8);
                pointAtBack();
                break;
            case kStep9:
                enter(kStep9);
                leadToCampaign();
                break;
            case kStep10:
                enter(kStep10);
                dropMask();
                finish();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }

    void onTap() override {
        if (step == kStep6) {
            nextRow();
            // Marks the same spot as step 2, whether or not another row followed.
            pointAt(129, 5, 60, 29, 169, 12);
        } else if (step == kStep7 && !nextRow()) {
            pointAtBack();
        }
    }
};

/// Phase 16: the story of the last stage on the map, then the stage itself; winning it ends the tutorial.
class GuidePhase14 : public TutorialPhase {
public:
    GuidePhase14() : TutorialPhase(kCampaignLook) {}

    // Nothing is dimmed in this phase: only the hand and the rows show, and every touch reaches the screens.
    void preEnter() override {
        openScreen();
        // The size and place repeat those of kCampaignLook, because this override does not call
        // the base preEnter(). A change to the constant has to be made here as well.
        openMask(MainScene::getInstance(), 275, 47, {17, 230}, false);
    }

protected:
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                windowEverywhere();
                // The marked area covers the full width of 320 and runs from 93.5 to 393.5 in
                // height.
                pointAt(0, 93.5f, 320, 300, 180, 165);
                break;
            case kStep2: enterStageList(); break;
            case kStepExtra:
                // The checkpoint is taken here, not through winCheckpoint() as in phases 13 and
                // 14, and before finish() ends the phase.
                checkpoint(guide::Phase::kLastStage);
                finish();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }
};

// Class numbers lag two behind the phase numbers: GuidePhase10 serves phase 12. The dialogue id
// has to come from the same phase as the class, or a guide would run with another phase's rows.
GuidePhase* createLatePhase(guide::Phase phase) {
    using enum guide::Phase;
    switch (phase) {
        case kHeroTeam: return makeGuide<GuidePhase10>(guide::dialogueId(kHeroTeam));
        case kStarChest: return makeGuide<GuidePhase11>(guide::dialogueId(kStarChest));
        case kMissions: return makeGuide<GuidePhase12>(guide::dialogueId(kMissions));
        case kSoldierSacrifice: return makeGuide<GuidePhase13>(guide::dialogueId(kSoldierSacrifice));
        case kLastStage: return makeGuide<GuidePhase14>(guide::dialogueId(kLastStage));
        // A phase outside these five gives null, which the caller has to expect.
        default: return nullptr;
    }
}
