// The feature guides that stay in the campaign: friends and assistants, elite stages, special chapters and the trial.

#include "app/MainScene.h"
#include "battle/BattleScene.h"
#include "battle/enemy/Enemy.h"
#include "campaign/DungeonContent.h"
#include "campaign/map/DungeonMap.h"
#include "campaign/map/DungeonMapUnit.h"
#include "core/Events.h"
#include "engine/scene/Director.h"
#include "tutorial/GuideManager.h"
#include "tutorial/guides/FeatureGuide.h"

namespace {

// A value for step alone, entered once the stage has been picked. It differs from kStep12, so a
// second kStep00 report is turned away by admits.
constexpr int kPickedStep = 100;

// The guides can start over a battle, so each first step asks this before it touches the campaign
// screen.
bool homeIsRunning() {
    return Director::getInstance()->getRunningScene() == MainScene::getInstance();
}

}  // namespace

/// Index 1: friends. Its first run, from the level-up, leads to the first stage's fight button; the second, whenever
/// the assistant list opens, walks through an assistant's battle to the friends screen and marks itself done.
class FuncGuide1 : public FeatureGuide {
public:
    FuncGuide1() : FeatureGuide(Gate::kPrevious) {}

protected:
    // Two separate runs share this class, so the steps do not form one line. The first run goes
    // kStep1, kStep12, kStep00, kStep13; the second starts at kStep2 and climbs to kStep11. The
    // base's test is replaced, not extended, so a new step needs its own case here unless it
    // simply follows the step before it.
    bool admits(int reported) const override {
        switch (reported) {
            case kStep1: return step < kStep1;
            case kStep2: return step < kStep2;
            // The step alone is not enough: until closing is set too, a choice reported while the
            // rows still show is refused.
            case kStep3: return step == kStep2 && closing;
            case kStep10:
            // These two may be reached by skipping steps, but not repeated or gone back to.
            case kStep11: return step < reported;
            case kStep12: return step == kStep1;
            case kStep00: return step == kStep12;
            case kStep13:
            case kStepExtra: return true;
            // From kStep4 to kStep9 the walk is strict: kStep5 is taken only while step is kStep4,
            // and a report that comes early or twice is dropped.
            default: return step == reported - 1;
        }
    }

    void enterStep(int reported) override {
        switch (reported) {
            case kStep1: firstStep(); break;
            case kStep12:
                enter(kStep12);
                click_firststage();
                break;
            case kStep00:
                enter(kPickedStep);
                click_fight();
                break;
            case kStep13: end(); break;
            case kStep2:
                // The assistant that the list chooses by itself must not count: only one chosen after the rows.
                enter(kStep2);
                moveHome();
                rowsOrTap(kStep2);
                break;
            case kStep3: point(kStep3, 111, 8, 98, 33, 200, 27); break;
            case kStep4:
                // The window is set before the rows, because a step without rows is tapped on at
                // once and goes straight to kStep5.
                enter(kStep4);
                moveToBattle();
                window(270, 0, 50, 50);
                rowsOrTap(kStep4);
                break;
            case kStep5:
                enter(kStep5);
                rowsOf(kStep5);
                pointAt(270, 0, 50, 50, 310, 10);
                break;
            case kStep6:
                enter(kStep6);
                rowsOf(kStep6);
                hole(0, 252, 320, 200);
                break;
            case kStep7:
                enter(kStep7);
                clearMask();
                rowsOrTap(kStep7);
                break;
            case kStep8:
                // The last tap of kStep7 turned the dimming off for the fight, so it is put back
                // before the next button is pointed at.
                dim(0.6f);
                enter(kStep8);
                clearMask();
                rowsOf(kStep8);
                pointAt(74, 241, 60, 29, 120, 240);
                break;
            case kStep9:
                enter(kStep9);
                // Recorded here and not in end(), so the guide counts as done even if the player
                // never gets through kStep10 and kStep11.
                GuideManager::getInstance()->RecordFuncStep(guide::kFriendsGuideDone);
                moveHome();
                rowsOf(kStep9);
                pointAt(0, 0, 60, 70, 30, 20);
                break;
            case kStep10: point(kStep10, 269, 4, 50, 50, 310, 10); break;
            case kStepExtra:
                // There is no enter here: step stays what it was, and only the flags and the hand
                // change.
                closing = canClose = false;
                pointAt(268, 182, 53, 53, 310, 180);
                break;
            case kStep11:
                enter(kStep11);
                window(3, 320, 314, 73);
                rowsOrTap(kStep11);
                break;
            default: break;
        }
    }

    void onTap() override {
        switch (step) {
            case kStep2:
                if (!nextRow()) pointAtAssistant();
                break;
            // Does not ask for another row: a single tap leads on to kStep5.
            case kStep4: playStep(kStep5); break;
            case kStep7:
                if (nextRow()) return;
                // Once the rows are through, the whole 320 by 480 screen is opened before the
                // enemy moves again, so the player can fight back at once.
                dim(0);
                clearMask();
                hole(0, 0, 320, 480);
                BattleScene::getInstance()->getEnemy()->resume();
                break;
            case kStep11:
                if (!nextRow()) end();
                break;
            default: break;
        }
    }

private:
    // When another scene is running, this stops after asking for the home scene. The step is then
    // already kStep1, so a second kStep1 is refused, while kStep12 is admitted and carries the run
    // on.
    void firstStep() {
        begin(kStep1);
        if (!homeIsRunning()) return toHomeScene();
        dispatch(events::kGuideBattleendClose);
        if (DungeonContent* screen = campaign()) {
            screen->resumeBackImmediately();
            // The newest unlocked normal chapter is opened, since kStep12 leads to a stage on the
            // map. With other content on the home scene this is skipped, and kStep12 is played all
            // the same.
            screen->getDungeonMap()->selectChapter(DungeonContent::getUnlocked(kDungeonNormal).chapter);
        }
        playStep(kStep12);
    }

    void pointAtAssistant() { pointAt(165.5f, 284, 157, 56, 260, 310); }
};

/// Index 2: the elite stages.
class FuncGuide2 : public FeatureGuide {
protected:
    void enterStep(int reported) override {
        switch (reported) {
            case kStep1: beginAtOnce(); break;
            case kStep2: point(kStep2, 248, 360.75f, 68, 43, 290, 371); break;
            case kStep3: end(); break;
            default: break;
        }
    }

    // Taps count only in kStep1; kStep2 waits for the next report. If the home scene is not
    // running yet, step stays kStep1, so a later call with home in place goes on from here.
    void onTap() override {
        if (step != kStep1 || nextRow()) return;
        if (!homeIsRunning()) return toHomeScene();
        dispatch(events::kGuideBattleendClose);
        if (DungeonContent* screen = campaign()) {
            screen->resumeBackImmediately();
            // Chapter 1 is chosen however far the player has come, unlike in the friends guide,
            // which opens the newest one.
            screen->getDungeonMap()->selectChapter(1);
        }
        playStep(kStep2);
    }
};

/// Indexes 5 and 9: the special chapters and the trial tower, shown on the world map.
class MapGuide : public FeatureGuide {
public:
    // The flag picks the variant: the trial has no opening rows and passes through kStep4, while
    // the special chapters end with the tap on kStep3.
    explicit MapGuide(bool trial) : trial_(trial) {}

protected:
    void enterStep(int reported) override {
        // Null unless the target is the map. Then kStep3 is not entered at all, so step does not
        // advance and the report can come again with the map in place.
        DungeonMap* map = dynamic_cast<DungeonMap*>(target.get());
        switch (reported) {
            case kStep1:
                begin(kStep1);
                if (!trial_) rowsOf(kStep1);
                tapNow();
                break;
            case kStep2:
                enter(kStep2);
                tapNow();
                break;
            case kStep3:
                if (!map) break;
                enter(kStep3);
                showOnMap(map);
                canClose = true;
                break;
            case kStep4:
                enter(kStep4);
                tapNow();
                break;
            default: break;
        }
    }

    // Both variants end in finishOnMap. For the trial, the tap on kStep3 plays kStep4, which taps
    // itself at once, so the player does not have to tap twice.
    void onTap() override {
        switch (step) {
            case kStep1:
                if (!trial_ && nextRow()) return;
                if (!homeIsRunning()) return toHomeScene();
                dispatch(events::kGuideBattleendClose);
                playStep(kStep2);
                break;
            case kStep2: pointAt(0, 393, 40, 39, 40, 403); break;
            case kStep3:
                if (trial_) return playStep(kStep4);
                finishOnMap();
                break;
            case kStep4: finishOnMap(); break;
            default: break;
        }
    }

private:
    // The map is moved first and its special units are updated before they are asked for. A unit
    // that comes back null is left without its shine, and the step goes on.
    void showOnMap(DungeonMap* map) {
        if (trial_) {
            map->getMapSprite()->setPosition(-328, 0);
            map->updateSpecial();
            if (DungeonMapUnit* tower = map->getTrial()) tower->shine();
            windowEverywhere();
            return;
        }
        dim(0);
        clearMask();
        map->getMapSprite()->setPosition(0, 0);
        map->updateSpecial();
        // Both tips below are added even when one of these chapters is missing.
        for (int index : {1, 2}) {
            if (DungeonMapUnit* chapter = map->getSpecialChapter(index)) chapter->shine();
        }
        addTip("tip_gold_place", 30, 311);
        addTip("tip_experience_place", 228, 120);
    }

    // The event goes out last, when the mask is off and the manager has been told that the guide
    // is over.
    void finishOnMap() {
        end();
        dispatch(events::kGuideCheckStageRecord);
    }

    bool trial_;
};

class FuncGuide5 : public MapGuide {
public:
    FuncGuide5() : MapGuide(false) {}
};

class FuncGuide9 : public MapGuide {
public:
    FuncGuide9() : MapGuide(true) {}
};

// Null for an index that is not one of these four. The number is the dialogue id under which the
// rows are looked up; two guides can share 200 because the trial asks for no rows.
GuidePhase* createCampaignGuide(guide::FeatureGuide index) {
    using enum guide::FeatureGuide;
    switch (index) {
        case kFriends: return makeGuide<FuncGuide1>(80);
        case kElite: return makeGuide<FuncGuide2>(120);
        case kSpecial: return makeGuide<FuncGuide5>(200);
        case kTrial: return makeGuide<FuncGuide9>(200);
        default: return nullptr;
    }
}
