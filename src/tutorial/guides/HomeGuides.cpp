// The feature guides whose walk starts on the home page: hero enhance, skill enhance, teams, gear, PvP and missions.

#include "app/MainScene.h"
#include "tutorial/GuideManager.h"
#include "tutorial/guides/FeatureGuide.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

/// A guide that leaves the battle after its first rows, and points at the hero's page and a button on it.
class HeroPageGuide : public FeatureGuide {
public:
    // What sets one hero page guide apart from another: page is the hole for kStep3 and action the
    // one for kStep4, each with the place of its hand.
    struct Buttons {
        Rect page;
        Point pageHand;
        Rect action;
        Point actionHand;
        /// The first step's rows are shown one by one rather than at once.
        bool waitsForRows = false;
    };

    explicit HeroPageGuide(Buttons buttons) : buttons_(buttons) {}

protected:
    // The walk goes from the rows over the battle to the hero on the home page, then to the page
    // button, the action button and the closing rows.
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                if (buttons_.waitsForRows) {
                    // The rows first, then the back button's hole with the hand over them.
                    const bool hasRows = rowsOf(kStep1);
                    pointAtBack();
                    // With no row to tap away, the step taps itself, and onTap leaves the battle
                    // straight away.
                    if (!hasRows) tapNow();
                } else {
                    // The tap follows at once, so with two rows the second is the one that stays
                    // on screen, and with one row the battle is left immediately.
                    rowsOf(kStep1);
                    tapNow();
                }
                break;
            case kStep2: enterAtOnce(kStep2, false); break;
            case kStep3: point(kStep3, buttons_.page, buttons_.pageHand); break;
            case kStep4: point(kStep4, buttons_.action, buttons_.actionHand); break;
            case kStep5:
                enter(kStep5);
                rowsOrTap(kStep5);
                break;
            default: break;
        }
    }

    // kStep3 and kStep4 have no case because a tap does not move them on: they wait for the next
    // reported step.
    void onTap() override {
        switch (step) {
            case kStep1:
                if (!nextRow()) leaveBattle();
                break;
            case kStep2: pointAtHero(); break;
            case kStep5:
                if (!nextRow()) end();
                break;
            default: break;
        }
    }

private:
    // Unpacks the rectangle and the point for the inherited version. This declaration hides that
    // one, so the call must name FeatureGuide. For the first guide below, kStep3 becomes a hole at
    // 170, 3 of 60 by 29 with the hand at 220, 12.
    void point(int number, Rect area, Point at) {
        FeatureGuide::point(number, area.origin.x, area.origin.y, area.size.width, area.size.height, at.x, at.y);
    }

    Buttons buttons_;
};

/// Index 3: raising the hero's stars.
class FuncGuide3 : public HeroPageGuide {
public:
    FuncGuide3()
        : HeroPageGuide({.page = {170, 3, 60, 29},
                         .pageHand = {220, 12},
                         .action = {129, 5, 60, 29},
                         .actionHand = {180, 12},
                         .waitsForRows = true}) {}
};

/// Index 4: raising a skill.
class FuncGuide4 : public HeroPageGuide {
public:
    // The action button is where the star guide has it; only the page button differs, 79 further
    // right. waitsForRows keeps its default, so the first step taps itself.
    FuncGuide4()
        : HeroPageGuide(
              {.page = {249, 3, 60, 29}, .pageHand = {300, 12}, .action = {129, 5, 60, 29}, .actionHand = {180, 12}}) {}
};

/// Index 6: the three teams.
class FuncGuide6 : public FeatureGuide {
protected:
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1: beginAtOnce(); break;
            case kStep2: enterAtOnce(kStep2, false); break;
            case kStep3: point(kStep3, 0, 245, 320, 100, 310, 290); break;
            case kStep4:
                enter(kStep4);
                rowsOrTap(kStep4);
                break;
            default: break;
        }
    }

    // The tap of kStep2 comes from enterAtOnce, so the hand shows without the player doing
    // anything. kStep3 ignores taps and waits for the report of kStep4.
    void onTap() override {
        switch (step) {
            case kStep1:
                if (!nextRow()) leaveBattle();
                break;
            case kStep2: pointAt(229, 203, 82, 32, 300, 200); break;
            case kStep4:
                if (!nextRow()) end();
                break;
            default: break;
        }
    }
};

/// Index 7: putting on a gear and upgrading it. Its hand stays on the home page when it ends.
class FuncGuide7 : public FeatureGuide {
protected:
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1: beginAtOnce(); break;
            case kStep2: enterAtOnce(kStep2, false); break;
            case kStep3: point(kStep3, 9, 279, 62, 62, 60, 282); break;
            case kStep4: point(kStep4, 234, 382, 72, 36, 306, 382); break;
            case kStep5:
                // Comes back to the spot that kStep3 pointed at, this time with rows to read.
                enter(kStep5);
                rowsOf(kStep5);
                pointAt(9, 279, 62, 62, 60, 282);
                break;
            case kStep6: point(kStep6, 229, 8, 60, 29, 290, 12); break;
            case kStep7:
                enter(kStep7);
                clearMask();
                pointAt(69, 8, 60, 29, 120, 12);
                break;
            // Both steps start alike and part in onTap: kStep8 goes on to the back button, kStep10
            // to the end of the guide. Neither asks for a second row, so one tap is enough.
            case kStep8:
            case kStep10:
                enter(reported);
                clearMask();
                if (!rowsOf(reported)) tapNow();
                break;
            case kStep9:
                enter(kStep9);
                pointAtBack();
                break;
            case kStepExtra:
                closing = canClose = false;
                // Set back before end(), so step reads kStep3 by the time exitFunc is called.
                step = kStep3;
                mask->removeFromParent(false);
                end();
                break;
            default: break;
        }
    }

    void onTap() override {
        switch (step) {
            case kStep1:
                if (!nextRow()) leaveBattle();
                break;
            case kStep2: pointAtHero(); break;
            case kStep8: pointAtBack(); break;
            case kStep10: leaveHandOnHome(); break;
            default: break;
        }
    }

private:
    // The hand keeps pointing at the campaign button until the home page leaves.
    void leaveHandOnHome() {
        // The hand is handed over to the page before the mask comes off, so it can outlast the
        // guide. The order is: detach, place, add to the page, then end through kStepExtra.
        Sprite* pointer = getGuideClick();
        pointer->removeFromParent(false);
        pointer->setPosition(30, 20);
        pointer->setName("guideclick");
        // Without current content the hand is simply not shown, and the guide still ends.
        if (Node* page = MainScene::getInstance()->getCurrentContent()) page->addChild(pointer, kMaskZ);
        mask->removeFromParent(false);
        playStep(kStepExtra);
    }
};

/// Index 8: the castle battles, shown by four hints over the PvP screen.
class FuncGuide8 : public FeatureGuide {
protected:
    // The first step has no rows: its own tap leaves the battle at once. kStep2 then waits for a
    // report, and kStep3 shows the four hints together until a tap ends the guide.
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1:
                begin(kStep1);
                tapNow();
                break;
            case kStep2: point(kStep2, 55.8f, 4, 50, 50, 110, 10); break;
            case kStep3:
                enter(kStep3);
                windowEverywhere();
                addTip("tip_loot_gain", 28, 173);
                addTip("tip_establish_and_upgrade", 160, 173);
                addTip("tip_ladder_gain", 28, 0);
                addTip("tip_honor_gain", 160, 0);
                canClose = true;
                break;
            case kStepExtra:
                closing = canClose = false;
                // As in the gear guide, step is put back to kStep3 before the guide ends.
                step = kStep3;
                end();
                break;
            default: break;
        }
    }

    void onTap() override {
        if (step == kStep1) {
            leaveBattle();
        } else if (step == kStep3) {
            playStep(kStepExtra);
        }
    }
};

/// Index 0: the missions.
class FuncGuide0 : public FeatureGuide {
protected:
    // The walk jumps from kStep1 to kStep3; a kStep2 report would do nothing. The last step stays
    // as it is, since onTap answers only kStep1.
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1: beginAtOnce(); break;
            case kStep3:
                enter(kStep3);
                moveHome();
                rowsOf(kStep3);
                pointAt(0, 80, 80, 100, 80, 80);
                break;
            default: break;
        }
    }

    void onTap() override {
        if (step == kStep1 && !nextRow()) leaveBattle();
    }
};

// Null for the indexes that createCampaignGuide answers. Each number is the dialogue id under
// which the guide finds its rows.
GuidePhase* createHomeGuide(guide::FeatureGuide index) {
    using enum guide::FeatureGuide;
    switch (index) {
        case kMissions: return makeGuide<FuncGuide0>(50);
        case kEnhance: return makeGuide<FuncGuide3>(140);
        case kSkillEnhance: return makeGuide<FuncGuide4>(180);
        case kTeams: return makeGuide<FuncGuide6>(240);
        case kGear: return makeGuide<FuncGuide7>(60);
        case kPvp: return makeGuide<FuncGuide8>(250);
        default: return nullptr;
    }
}
