#include <gmock/gmock.h>

#include "core/NetManager.h"
#include "engine/events/EventDispatcher.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "tests/core/CoreTest.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuidePhase.h"
#include "tutorial/Guides.h"
#include "tutorial/StoryPhase.h"

namespace {

/// A guide that writes down what reaches it.
class Probe : public GuidePhase {
public:
    Probe() : GuidePhase(Gate::kPrevious) {}
    void preEnter() override {}
    std::vector<int> entered;
    int taps = 0;
    using GuidePhase::click_rect;
    using GuidePhase::nextRow;
    using GuidePhase::rowsOf;

protected:
    void enterStep(int reported) override {
        entered.push_back(reported);
        enter(reported);
    }
    void onTap() override { ++taps; }
};

class TutorialTest : public CoreTest {
protected:
    TutorialTest() {
        writeTable("guide_texts",
                   "name;content;pos;width;fadein;click;portrait;next\n"
                   "Guide_7_1;Hello %s x44 and welcome.;1;0;0;0.5;0;0\n"
                   "Guide_7_1;Second;0;0;0;-2;0;0\n");
        PlayerWriter(Player::getInstance()).setNickname("Ada");
    }
    ~TutorialTest() override {
        NetManager::sharedNetManager()->dropCommands();
        guide::guiding = false;
        guide::phase = guide::Phase::kNone;
        guide::record = 0;
        GuideManager::localRecord() = 0;
    }

    static void touch(Point point) {
        EventDispatcher::getInstance()->touchBegan(point);
        EventDispatcher::getInstance()->touchEnded(point);
    }

    Probe* guide(int guideId = 7) {
        Probe* probe = make<Probe>();
        probe->guideId = guideId;
        stage(probe, GuidePhase::kGuideZ);
        stage(probe->mask.get(), GuidePhase::kMaskZ);
        probe->mask->onSetSpriteAndPosition(80, 47, {211, 180});
        probe->mask->clear();
        probe->mask->onTouch({probe, &GuidePhase::touchEndedHandler});
        return probe;
    }

    /// A layer under the mask that counts the touches reaching it.
    int* countTouchesBeneath() {
        stage(Node::create(), -1)->listenToTouches({.began = [this](Touch*) { return ++beneath_ > 0; }});
        return &beneath_;
    }

    int beneath_ = 0;
};

TEST_F(TutorialTest, TheMaskLetsTouchesThroughItsHolesOnlyAndHandsTheRestToItsGuide) {
    Probe* probe = guide();
    const int* beneath = countTouchesBeneath();
    probe->canClose = true;

    probe->mask->onAddSpriteAndPosition(46, 46, {251.5f, 266}, true);
    touch({270, 290});
    EXPECT_EQ(*beneath, 1);
    EXPECT_EQ(probe->taps, 0);
    touch({10, 10});
    EXPECT_EQ(*beneath, 1);
    EXPECT_EQ(probe->taps, 1);

    // A window shows the screen but keeps its touches; clearing forgets every hole.
    probe->closing = false;
    probe->mask->showRect({0, 0, 320, 480});
    probe->mask->clear();
    touch({270, 290});
    EXPECT_EQ(*beneath, 1);
    EXPECT_EQ(probe->taps, 2);
}

TEST_F(TutorialTest, StepsTakeOnlyTheReportThatTheirGateExpects) {
    Probe* probe = guide();
    probe->step = 3;
    probe->playStep(kStep5);
    EXPECT_TRUE(probe->entered.empty());
    probe->playStep(kStep4);
    probe->playStep(kStep4);
    probe->playStep(kStep5);
    EXPECT_THAT(probe->entered, testing::ElementsAre(kStep4, kStep5));

    // The fight button and the extra step are for every step.
    probe->playStep(kStep00);
    EXPECT_EQ(probe->entered.back(), kStep00);
}

// Steps 12 and 13 are the feature guides' own; a step that no guide has reaches none.
TEST_F(TutorialTest, TheManagerForwardsOnlyTheStepsThatItsGuidesHave) {
    GuideManager* guides = GuideManager::getInstance();
    Probe* probe = guide();
    guides->phaseNode = probe;
    for (const int step : {int{kStep12}, int{kStep13}, kStep00 + 1, -1}) {
        probe->step = step - 1;
        guides->playStep(step);
    }
    EXPECT_TRUE(probe->entered.empty());
    probe->step = kStep11 - 1;
    guides->playStep(kStep11);
    guides->phaseNode = nullptr;

    guides->funcGuideNode = probe;
    for (const int step : {int{kStep12}, kStep00 + 1}) {
        probe->step = step - 1;
        guides->playFuncStep(step);
    }
    guides->funcGuideNode = nullptr;
    EXPECT_THAT(probe->entered, testing::ElementsAre(kStep11, kStep12));
}

TEST_F(TutorialTest, TheHandGoesBesideItsHoleAndThereIsOnlyOne) {
    Probe* first = guide();
    Probe* second = guide();
    first->click_rect(10, 20, 40, 30, 5, -5);
    Sprite* hand = GuidePhase::getGuideClick();
    EXPECT_EQ(hand->getPosition(), Point(45, 25));
    EXPECT_EQ(hand->getParent(), first->dialogueLayer.get());
    second->click_firststage();
    EXPECT_EQ(hand->getParent(), second->dialogueLayer.get());
    EXPECT_EQ(first->dialogueLayer->getChildByTag(AutoDialogue::kHandTag), nullptr);
}

TEST_F(TutorialTest, RowsWaitForTheirTapOrMoveOnByThemselves) {
    Probe* probe = guide();
    EXPECT_FALSE(probe->rowsOf(2));
    ASSERT_TRUE(probe->rowsOf(1));
    EXPECT_FALSE(probe->canClose);
    step(0.6);
    EXPECT_TRUE(probe->canClose);
    ASSERT_TRUE(probe->nextRow());

    // The second row takes taps at once and moves on by itself after 2 s.
    step(0.1);
    EXPECT_TRUE(probe->canClose);
    EXPECT_EQ(probe->taps, 0);
    step(2);
    EXPECT_EQ(probe->taps, 1);
}

// These phases have no rows here: once the name is taken, or the team editor is left, each points at the campaign
// button at once.
TEST_F(TutorialTest, AStepWithoutRowsGoesStraightOnToWhatItsLastTapDoes) {
    for (const auto& [number, reported] : {std::pair{3, kStep3}, std::pair{9, kStep7}}) {
        SCOPED_TRACE(number);
        const RefPtr<GuidePhase> phase = createPhase(guide::phaseNumbered(number));
        ASSERT_TRUE(phase);
        phase->playStep(reported);
        EXPECT_EQ(phase->step, reported);
        Sprite* hand = GuidePhase::getGuideClick();
        EXPECT_EQ(hand->getParent(), phase->dialogueLayer.get());
        EXPECT_EQ(hand->getPosition(), Point(30, 20));
        hand->removeFromParent(false);
    }
}

// The assistant list chooses its first row by itself as it opens; only a choice made once the guide points at the
// list counts, and without rows the guide points at once.
TEST_F(TutorialTest, TheFriendsGuideTakesTheAssistantChosenOnceItPointsAtTheList) {
    GuideManager* guides = GuideManager::getInstance();
    ASSERT_TRUE(guides->getFuncGuide(guide::featureNumbered(1)));
    guides->showFunc();
    guides->playFuncStep(kStep2);
    EXPECT_EQ(guide::featureStep(), kStep2);
    Sprite* hand = GuidePhase::getGuideClick();
    EXPECT_EQ(hand->getParent(), guides->funcGuideNode->dialogueLayer.get());
    EXPECT_EQ(hand->getPosition(), Point(260, 310));

    guides->playFuncStep(kStep3);
    EXPECT_EQ(guide::featureStep(), kStep3);
    EXPECT_EQ(hand->getPosition(), Point(200, 27));
    guides->exitFunc();
    hand->removeFromParent(false);
}

// A feature guide takes any later step, so a report may skip steps, but never an earlier or the same one again; the
// friends guide takes only the step after the one it is at, and the fight button ends it at any step.
TEST_F(TutorialTest, FeatureGuidesTakeTheReportsThatTheirGatesAllow) {
    const RefPtr<GuidePhase> gear = createFuncGuide(guide::FeatureGuide::kGear);
    ASSERT_TRUE(gear);
    gear->step = kStep3;
    gear->playStep(kStep6);
    EXPECT_EQ(gear->step, kStep6);
    for (const int late : {int{kStep4}, int{kStep5}, int{kStep6}}) gear->playStep(late);
    EXPECT_EQ(gear->step, kStep6);
    Sprite* hand = GuidePhase::getGuideClick();
    EXPECT_EQ(hand->getParent(), gear->dialogueLayer.get());
    EXPECT_EQ(hand->getPosition(), Point(290, 12));

    const RefPtr<GuidePhase> friends = createFuncGuide(guide::FeatureGuide::kFriends);
    ASSERT_TRUE(friends);
    struct Report {
        int at;
        int reported;
        int after;
    };
    for (const Report& report :
         {Report{kStep2, kStep4, kStep2}, Report{kStep2, kStep9, kStep2}, Report{kStep1, kStep9, kStep1},
          Report{kStep1, kStep12, kStep12}, Report{kStep12, kStep12, kStep12}, Report{kStep2, kStep00, kStep2},
          Report{kStep12, kStep00, 100}, Report{100, kStep00, 100}, Report{kStep7, kStep9, kStep7},
          Report{kStep8, kStep9, kStep9}}) {
        SCOPED_TRACE(testing::Message() << report.at << " takes " << report.reported);
        friends->step = report.at;
        friends->playStep(report.reported);
        EXPECT_EQ(friends->step, report.after);
    }
    hand->removeFromParent(false);

    GuideManager* guides = GuideManager::getInstance();
    for (const int at : {int{kStep1}, int{kStep5}, 100}) {
        ASSERT_TRUE(guides->getFuncGuide(guide::FeatureGuide::kFriends));
        guides->funcGuideNode->step = at;
        guides->playFuncStep(kStep13);
        EXPECT_FALSE(guides->funcGuideNode);
    }
    guides->exitFunc();
}

TEST(FillNickname, FillsEveryMarkerWithoutReadingWhatItPutsIn) {
    EXPECT_EQ(fillNickname("Hi %s, bye %s", "Ada"), "Hi Ada, bye Ada");
    EXPECT_EQ(fillNickname("Hi %s!", "%s%s"), "Hi %s%s!");
    EXPECT_EQ(fillNickname("No name", "Ada"), "No name");
}

TEST_F(TutorialTest, StageCheckpointsStayLocalInTheTutorialAndNeverGoBackAfterIt) {
    GuideManager* guides = GuideManager::getInstance();
    guide::guiding = true;
    guide::phase = guide::phaseNumbered(9);
    guides->recordStage(1, 2, 1);
    EXPECT_EQ(GuideManager::localRecord(), (1 * 100 + 2) * 8 + 1);
    EXPECT_EQ(guide::record, 0);
    EXPECT_TRUE(guides->checkStageRecorded(1, 2, 1));
    EXPECT_FALSE(guides->checkStageRecorded(1, 2, 2));

    guide::guiding = false;
    guide::phase = guide::Phase::kNone;
    guide::record = guide::kFriendsGuideDone | 818;
    guides->recordStage(1, 2, 1);
    EXPECT_EQ(guide::record, guide::kFriendsGuideDone | 818);
    guides->recordStage(1, 6, 3);
    EXPECT_EQ(guide::record, guide::kFriendsGuideDone | 851);
    const guide::Checkpoint told = guides->getStageRecord();
    EXPECT_EQ(told.chapter, 1);
    EXPECT_EQ(told.stage, 6);
    EXPECT_EQ(told.step, 3);
}

TEST_F(TutorialTest, AGuideThatEndsInItsOwnStepLivesToTheEndOfTheFrame) {
    GuideManager* guides = GuideManager::getInstance();
    ASSERT_TRUE(guides->getFuncGuide(guide::featureNumbered(2)));
    guides->showFunc();
    const WeakPtr<GuidePhase> elite = guides->funcGuideNode.get();
    EXPECT_TRUE(guide::inFeatureGuide(guide::featureNumbered(2)));

    // The elite switch ends the guide from inside its own step.
    guides->playFuncStep(kStep3);
    EXPECT_FALSE(guide::featureGuiding);
    EXPECT_EQ(guide::feature, guide::FeatureGuide::kNone);
    ASSERT_TRUE(elite.get());
    EXPECT_FALSE(elite->getParent());
    stepFrames(1);
    EXPECT_FALSE(elite.get());
    EXPECT_FALSE(guides->getFuncGuide(guide::featureNumbered(10)));
    EXPECT_EQ(guide::number(guide::feature), 10);
}

TEST_F(TutorialTest, AStageInformationPointsTheHandAtTheFightButtonInEveryPhaseButThoseOfTheSummonsAndTheHero) {
    for (int number = 4; number <= 16; ++number) {
        SCOPED_TRACE(number);
        const RefPtr<GuidePhase> phase = createPhase(guide::phaseNumbered(number));
        ASSERT_TRUE(phase);
        phase->playStep(kStep00);
        Sprite* hand = GuidePhase::getGuideClick();
        const bool pointed = hand->getParent() == phase->dialogueLayer.get();
        EXPECT_EQ(pointed, number != 5 && number != 8 && number != 11);
        if (pointed) {
            EXPECT_EQ(hand->getPosition(), Point(284.5f, 277));
        }
        hand->removeFromParent(false);
    }
}

// Back from the fifth stage, the tap on the fourth row shows the star chest and the rows go on over it; their taps
// do nothing more. With fewer rows, the last row's tap shows the chest.
TEST_F(TutorialTest, TheStarChestShowsOnTheFourthRowAndLaterRowsTakeNoTap) {
    struct Case {
        int rows;
        int taps;
        int rowShown;
    };
    for (const Case& lesson : {Case{6, 5, 4}, Case{2, 2, 1}}) {
        SCOPED_TRACE(lesson.rows);
        std::string table = "name;content;pos;width;fadein;click;portrait;next\n";
        for (int row = 0; row < lesson.rows; ++row)
            table += "Guide_12_4;Row " + std::to_string(row) + ";0;0;0;0.5;0;0\n";
        writeTable("guide_texts", table);
        configs()->clearCaches();

        const RefPtr<GuidePhase> phase = createPhase(guide::phaseNumbered(13));
        ASSERT_TRUE(phase);
        stage(phase.get(), GuidePhase::kGuideZ);
        phase->step = kStep4;
        ASSERT_TRUE(phase->showFirstDialogue(kStep4));
        for (int tap = 0; tap < lesson.taps; ++tap) {
            step(0.6);
            phase->touchEnded(0);
        }

        EXPECT_EQ(phase->rowIndex, lesson.rowShown);
        EXPECT_EQ(phase->dialogueLayer->getChildByTag(AutoDialogue::kUpperTextTag) != nullptr, lesson.rows > 4);
        Sprite* hand = GuidePhase::getGuideClick();
        EXPECT_EQ(hand->getParent(), phase->dialogueLayer.get());
        EXPECT_EQ(hand->getPosition(), Point(210, 62));
        hand->removeFromParent(false);
        phase->removeFromParent();
    }
}

TEST_F(TutorialTest, AStoryThatEndsItsPartAtOnceLivesToTheEndOfTheFrame) {
    writeTable("guide_texts",
               "name;content;pos;width;fadein;click;portrait;next\n"
               "Story1_1_1;Before the fight.;0;0;0;0.5;0;0\n");
    const WeakPtr<StoryPhase> story = StoryPhase::create(1, 1);
    ASSERT_TRUE(story.get());
    stage(story.get(), GuidePhase::kGuideZ);
    stepFrames(1);

    // The part after the battle has no rows: it records itself and leaves its scene straight away.
    story->playStep2();
    ASSERT_TRUE(story.get());
    EXPECT_FALSE(story->getParent());
    stepFrames(1);
    EXPECT_FALSE(story.get());
}

}  // namespace

// No guide of the tutorial closes so, but a guide that sets a close handler hears it once it has faded out.
TEST_F(TutorialTest, ClosingFadesTheGuideOutAndThenCallsItsCloseHandlerIfItHasOne) {
    Probe* plain = guide();
    plain->close();
    step(0.5);
    EXPECT_EQ(plain->getOpacity(), 0);
    EXPECT_NE(plain->getParent(), nullptr);

    struct Listener : Ref {
        void heard(Ref* data) { given.push_back(data); }
        std::vector<Ref*> given;
    };
    const RefPtr<Listener> listener = make<Listener>();
    Probe* closing = guide();
    closing->closeData = Node::create();
    closing->onClose(listener.get(), &Listener::heard);
    closing->close();
    step(0.3);
    EXPECT_TRUE(listener->given.empty());
    step(0.2);
    EXPECT_THAT(listener->given, testing::ElementsAre(closing->closeData.get()));
}
