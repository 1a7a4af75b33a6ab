// Tutorial phases 8 to 11: a summon paid with sparks, a soldier changed in the team, the fourth stage, and a summon
// paid with diamonds.

#include "app/MainScene.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "tutorial/phases/TutorialPhase.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

/// Phases 8 and 11: back home from the campaign, into the shop and through a summon, which the network client
/// answers itself.
class SummonPhase : public TutorialPhase {
public:
    /// Where the summon of the phase's currency lies in the shop.
    struct Summon {
        guide::Phase phase;
        float x;
        float handX;
    };

    SummonPhase(Look look, Summon summon) : TutorialPhase(look), summon_(summon) {}

    void preEnter() override {
        // The status bars show the diamonds that the summon will be paid with: the count is taken as it stands, and
        // announced.
        account::takeTotals({.diamonds = Player::getInstance()->getCrystal()});
        TutorialPhase::preEnter();
    }

protected:
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                if (!rowsOf(kStep1)) pointAtCampaignBack();
                break;
            case kStep2:
                enter(kStep2);
                pointAt(161, 4, 50, 50, 210, 10);
                break;
            case kStep3:
                enter(kStep3);
                if (!rowsOf(kStep3)) pointAtSummon();
                break;
            case kStep4:
                enter(kStep4);
                pointAt(51, 177, 111, 143, 120, 250);
                break;
            case kStep5:
                // The cards turn over in the dark; the way out shows when they have.
                enter(kStep5);
                dim(0);
                clearMask();
                checkpoint(summon_.phase);
                autoNextDelay = 0.5f;
                scheduleOnce(&SummonPhase::setCanCloseAndNext, 3.0f);
                break;
            case kStep6:
                enter(kStep6);
                canClose = true;
                playStep(kStep7);
                break;
            case kStep7:
                enter(kStep7);
                clearMask();
                if (!rowsOf(kStep7)) pointAtBack();
                break;
            case kStep8:
                enter(kStep8);
                clearMask();
                finish();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }

    void onTap() override {
        switch (step) {
            case kStep1:
                if (!nextRow()) pointAtCampaignBack();
                break;
            case kStep3:
                if (!nextRow()) pointAtSummon();
                break;
            case kStep5:
                dim(0.6f);
                clearMask();
                pointAt(220, 68, 77, 29, 290, 65);
                break;
            case kStep7:
                if (rowIndex != 0) return;
                pointAtBack();
                nextRow();
                break;
            default: break;
        }
    }

private:
    void pointAtCampaignBack() { pointAt(0, 0, 60, 50, 30, 20); }
    void pointAtSummon() { pointAt(summon_.x, 38, 148, 100, summon_.handX, 70); }

    Summon summon_;
};

/// Phase 8: a summon paid with sparks.
class GuidePhase6 : public SummonPhase {
public:
    GuidePhase6()
        : SummonPhase({.view = kViewDungeon, .maskSize = {1, 1}, .gate = Gate::kBelow, .pointsAtFight = false},
                      {.phase = guide::Phase::kSparkSummon, .x = 13, .handX = 151}) {}
};

/// Phase 11: a summon paid with diamonds.
class GuidePhase9 : public SummonPhase {
public:
    GuidePhase9()
        : SummonPhase({.view = kViewDungeon,
                       .maskSize = {80, 47},
                       .maskAt = {211, 180},
                       .gate = Gate::kBelow,
                       .pointsAtFight = false},
                      {.phase = guide::Phase::kDiamondSummon, .x = 162, .handX = 300}) {}
};

/// Phase 9: the team editor, one soldier of the team swapped and the team saved.
class GuidePhase7 : public TutorialPhase {
public:
    GuidePhase7()
        : TutorialPhase({.view = kViewHome, .maskSize = {80, 47}, .maskAt = {211, 180}, .gate = Gate::kBelow}) {}

protected:
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                playStep(kStep2);
                break;
            case kStep2: point(kStep2, 229, 203, 82, 32, 300, 200); break;
            case kStep3: point(kStep3, 35, 25, 61, 59, 81, 25); break;
            case kStep4:
                enter(kStep4);
                rowsOf(kStep4);
                // The soldier to take in is the last one of the list.
                if (auto* list = dynamic_cast<PageView*>(target.get())) list->moveToPosition(-25);
                pointAt(259, 25, 61, 59, 305, 25);
                break;
            case kStep5: point(kStep5, 221, 216, 82, 32, 290, 216); break;
            case kStep6: point(kStep6, 220, 342, 82, 32, 290, 352); break;
            case kStep7: {
                enter(kStep7);
                clearMask();
                dim(0.6f);
                clearMask();
                const bool hasRows = rowsOf(kStep7);
                window(10, 210, 170, 50);
                if (!hasRows) pointOnToCampaign();
                break;
            }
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
        if (step != kStep7) return;
        if (rowIndex == 0) {
            nextRow();
        } else if (rowIndex == 1) {
            pointOnToCampaign();
            if (hasNextRow()) nextRow();
        }
    }

private:
    // Only the campaign button leads on from the team's power.
    void pointOnToCampaign() {
        hideAllDialogue();
        clearMask();
        pointAtCampaignButton();
    }
};

/// Phase 10: the fourth stage, fought without a word.
class GuidePhase8 : public TutorialPhase {
public:
    GuidePhase8()
        : TutorialPhase({.view = kViewDungeon, .maskSize = {275, 47}, .maskAt = {17, 230}, .keepsLateMask = true}) {}

protected:
    guide::Phase winCheckpoint() const override { return guide::Phase::kFourthStage; }

    bool admits(int reported) const override {
        if (reported == kStep4) return step == kStep2;
        return TutorialPhase::admits(reported);
    }

    void enterStep(int reported) override {
        switch (reported) {
            case kStep1: startOnWorldMap(); break;
            case kStep2: enterStageList(); break;
            case kStep4:
                enter(kStep4);
                dropMask();
                finish();
                break;
            default: TutorialPhase::enterStep(reported);
        }
    }
};

GuidePhase* createMiddlePhase(guide::Phase phase) {
    using enum guide::Phase;
    switch (phase) {
        case kSparkSummon: return makeGuide<GuidePhase6>(guide::dialogueId(kSparkSummon));
        case kSoldierTeam: return makeGuide<GuidePhase7>(guide::dialogueId(kSoldierTeam));
        case kFourthStage: return makeGuide<GuidePhase8>(guide::dialogueId(kFourthStage));
        case kDiamondSummon: return makeGuide<GuidePhase9>(guide::dialogueId(kDiamondSummon));
        default: return nullptr;
    }
}
