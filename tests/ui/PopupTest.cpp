/*
 * Plays popup exchanges against the shared `PopupManager`: dialogs are queued, simulated time
 * moves on, buttons or bare spots are tapped, and the notes left by the handlers are compared with
 * the expected order. Handlers made by `noting` write to one list, so a missing, doubled or
 * misplaced run shows up as a wrong sequence. The waits matter as much as the taps, because a
 * tapped dialog runs its handlers after a delay and a check made too early finds nothing.
 */
#include "engine/scene/Director.h"
#include "tests/ui/UiTest.h"
#include "ui/popup/ContentPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupMask.h"
#include "ui/screens/ContentView.h"

using testing::ElementsAre;

namespace {

class PopupTest : public UiTest {
protected:
    static constexpr Point kCorner{2, 2};

    Handler noting(std::string text) {
        return [this, text = std::move(text)] { notes_.push_back(text); };
    }
    // The text is both what `sees` looks for and what the close handler notes, so one string tells
    // whether a dialog was shown and whether it closed.
    NormalPopup* dialog(const std::string& text) {
        NormalPopup* popup = NormalPopup::create(text, true, true);
        popup->onClose(noting(text));
        return popup;
    }
    // The wait after the tap must outlast the closing: the confirm test still finds no handler run
    // 0.35 s after its tap, so 0.45 s leaves little to spare.
    void answer(std::string_view button) {
        step(0.25);
        tapOn(button);
        step(0.45);
    }

    std::vector<std::string> notes_;
    PopupManager* queue_ = PopupManager::getInstance();
};

TEST_F(PopupTest, ShowsOneAtATimeInOrderAndThenFreesTheScreen) {
    watchFallingTouches();
    for (const char* text : {"first", "second", "third"}) dialog(text)->present();
    // Pushed with 2, `urgent` overtakes `second` and `third` but does not displace `first`, which
    // is already showing.
    queue_->push(dialog("urgent"), 2);
    // Neither a null popup nor one that already sits in the scene may take a turn; if one did, the
    // loop below would miss the text it expects next.
    queue_->push(nullptr);
    queue_->push(stage(make<Popup>(), -200));
    for (const char* text : {"first", "urgent", "second", "third"}) {
        EXPECT_TRUE(sees(text));
        tap(kCorner);
        answer("cancel");
        EXPECT_FALSE(sees(text));
    }
    EXPECT_THAT(notes_, ElementsAre("first", "urgent", "second", "third"));
    EXPECT_EQ(fallenTouches_, 0);
    EXPECT_FALSE(queue_->getCurPop());
    // The two left are the touch watcher and the bare popup staged above; the four dialogs are
    // gone.
    EXPECT_EQ(scene()->getChildrenCount(), 2);
}

TEST_F(PopupTest, ConfirmRunsItsHandlersOnceAsTheDialogDisappears) {
    NormalPopup* popup = dialog("closed");
    popup->confirmCallback = [this] { notes_.emplace_back("callback"); };
    popup->addConfirmHandler([this] {
        notes_.emplace_back("handler");
        dialog("next")->present();
    });
    popup->addCancelHandler(noting("cancelled"));
    popup->present();
    step(0.25);
    tapOn("confirm");
    step(0.1);
    // This button is tapped while the dialog is already closing, so `cancelled` must not be noted.
    tapOn("cancel");
    step(0.25);
    EXPECT_TRUE(notes_.empty());
    step(0.5);
    // `next` is presented before `closed` is noted, so a popup pushed in the middle of a closing
    // must wait its turn and still appear.
    EXPECT_THAT(notes_, ElementsAre("callback", "handler", "closed"));
    EXPECT_TRUE(sees("next"));
}

TEST_F(PopupTest, ACloseHandlerMayPushTheNext) {
    NormalPopup* popup = dialog("first");
    popup->onClose([this] { dialog("second")->present(); });
    popup->present();
    answer("confirm");
    EXPECT_TRUE(sees("second") && !sees("first"));
}

TEST_F(PopupTest, KeepsItsTargetAliveUntilItHasClosed) {
    Node* owner = Node::create();
    const WeakPtr<Node> watched = owner;
    // Holding the popup separates two causes: `owner` must go because closing lets go of the
    // handlers, not because the popup itself is destroyed.
    const RefPtr<MessagePopup> popup = MessagePopup::create(nullptr, "", true, false);
    popup->addCancelHandler({owner, &Node::pauseNode});
    popup->present();
    step(0.25);
    EXPECT_TRUE(watched);
    answer("close");
    EXPECT_TRUE(popup->isClosed());
    EXPECT_FALSE(watched);
}

TEST_F(PopupTest, ATapBesideTheButtonsClosesAfterASecondUnlessForbidden) {
    NormalPopup* loose = dialog("loose");
    loose->addCancelHandler(noting("cancelled"));
    NormalPopup* firm = dialog("firm");
    firm->setNoClose();
    loose->present();
    firm->present();
    // The taps come 0.8 s apart. The one at 0.8 s is too early and ignored; the one at 1.6 s
    // starts the closing, with `loose` still visible; by 2.4 s it is gone. The remaining taps fall
    // on `firm`, which stays. `cancelled` is not noted, so closing this way is no cancel.
    for (int taps = 0; taps < 6; ++taps) {
        step(0.8);
        tap(kCorner);
        EXPECT_EQ(sees("loose"), taps < 2) << taps;
    }
    EXPECT_THAT(notes_, ElementsAre("loose"));
    EXPECT_TRUE(sees("firm"));
}

TEST_F(PopupTest, FollowsAChangeOfScene) {
    dialog("old")->present();
    Scene* next = Scene::create();
    Director::getInstance()->pushScene(next);
    stepFrames();
    dialog("new")->present();
    EXPECT_TRUE(findNode(next, "new"));
    // `old` has left the first scene, yet its close handler has not run: a change of scene is not
    // a closing.
    EXPECT_EQ(scene()->getChildrenCount(), 0);
    EXPECT_TRUE(notes_.empty());
}

// Whatever kind a question is, and whenever its asker leaves, it goes down with the asker, and neither its answer nor
// its close handler ever runs; what others asked goes on.
TEST_F(PopupTest, AQuestionGoesDownUnansweredWithTheScreenOrPopupThatAskedIt) {
    struct Case {
        const char* name;
        bool fromPopup;
        bool answeredFirst;
        bool behindAnother;
        bool isNote;
    };
    for (const Case& c : {Case{"question of a screen's part", false, false, false, false},
                          Case{"note that leaves as it closes", false, false, false, true},
                          Case{"question answered as the screen leaves", false, true, false, false},
                          Case{"question waiting behind another", false, false, true, false},
                          Case{"question of a popup's part", true, false, false, false},
                          Case{"question answered as its popup leaves", true, true, false, false}}) {
        SCOPED_TRACE(c.name);
        notes_.clear();
        auto* screen = make<ContentView>("");
        screen->enter(scene());
        const RefPtr<ContentPopup> framed = make<ContentPopup>("Mail");
        if (c.fromPopup) framed->present();
        Node* part = ui::add(c.fromPopup ? static_cast<Node*>(framed.get()) : screen, Node::create());
        if (c.behindAnother) dialog("other")->present();

        NormalPopup* question = NormalPopup::create(c.name, true, !c.isNote);
        question->onClose(noting("closed"));
        question->addConfirmHandler(noting("answer"));
        question->addCancelHandler(noting("cancel"));
        // Keeps the question alive after it is taken down, so that its state can still be checked.
        const RefPtr<Popup> asked = question;
        ContentView::askFrom(part, question);
        if (c.answeredFirst) {
            step(0.25);
            tapOn("confirm");
            // Stops 0.1 s into the closing: the answer is chosen but its handler has not run, and
            // the asker leaves in that gap.
            step(0.1);
        }

        if (c.fromPopup) {
            framed->close();
            // With an answer given first, 0.55 s have now passed since the tap, enough for its
            // handler to have run had the question not been taken down.
            step(0.45);
        } else {
            screen->exit(nullptr);
        }
        EXPECT_FALSE(asked->getParent());
        EXPECT_TRUE(asked->isClosed());
        EXPECT_NE(queue_->getCurPop(), asked);
        // Leaves time for a late handler to give itself away before the notes are compared.
        step(1);
        EXPECT_FALSE(sees(c.name));
        EXPECT_EQ(sees("other"), c.behindAnother);
        if (c.behindAnother) answer("cancel");
        EXPECT_EQ(notes_, c.behindAnother ? std::vector<std::string>{"other"} : std::vector<std::string>{})
            << "nothing of the question ran";
        EXPECT_FALSE(queue_->getCurPop());
        if (!c.fromPopup) framed->withdraw();
    }
}

TEST_F(PopupTest, AFramedPopupHasTabsLiesUnderDialogsAndClosesOnATapOutside) {
    const RefPtr<ContentPopup> popup = make<ContentPopup>("Bag");
    popup->addTabs({"Gear", "Souls"});
    popup->setTagHandler([this](Node* tab) { notes_.push_back(std::to_string(tab->getTag())); });
    popup->present();
    dialog("question")->present();
    step(0.25);
    tapOn("Souls");
    answer("cancel");
    tapOn("Souls");
    // The first tap on `Souls` comes while the question lies on top and is blocked; otherwise `1`
    // would stand before `question`.
    EXPECT_THAT(notes_, ElementsAre("0", "question", "1"));
    EXPECT_NE(findNode(popup, "Souls")->getColor(), findNode(popup, "Gear")->getColor());

    // One drag starts outside the popup and ends on it, the other goes the opposite way; neither
    // counts as a tap outside.
    drag(kCorner, {160, 200});
    drag({160, 200}, kCorner);
    step(0.45);
    EXPECT_FALSE(popup->isClosed());
    tap(kCorner);
    step(0.45);
    EXPECT_TRUE(popup->isClosed());
}

TEST_F(PopupTest, TheMaskLetsOnlyListedHolesBeTouched) {
    watchFallingTouches();
    stage(LayerColor::create(color::kWhite));
    PopupMask* mask = stage(PopupMask::create());
    mask->onTouch(noting("swallowed"));
    // Opens x 20 to 120 and y 30 to 80. The next call, with the same method, opens nothing more:
    // its spot at {220, 50} stays dimmed.
    mask->onSetSpriteAndPosition(100, 50, {20, 30});
    mask->onSetSpriteAndPosition(50, 50, {200, 30});
    mask->showRect({20, 300, 50, 50});

    // White at 40 per cent: 255 * 0.4 = 102.
    const Color dimmed{102, 102, 102};
    render();
    EXPECT_TRUE(shows({70, 50}, color::kWhite));
    EXPECT_TRUE(shows({40, 320}, color::kWhite));
    EXPECT_TRUE(shows({220, 50}, dimmed));
    // These points lie just within the corners of the hole's rectangle and are still dimmed, so
    // the opening does not fill it to the corners.
    for (const Point corner : {Point{20.5, 30.5}, Point{119, 30.5}, Point{20.5, 79}, Point{119, 79}}) {
        EXPECT_TRUE(shows(corner, dimmed));
    }
    // Two of the three spots look open, yet only one tap falls through and two are swallowed:
    // being undimmed does not by itself let a touch pass.
    for (const Point point : {Point{70, 50}, Point{40, 320}, Point{220, 50}}) tap(point);
    EXPECT_EQ(fallenTouches_, 1);
    EXPECT_EQ(notes_.size(), 2u);

    mask->clear();
    tap({70, 50});
    render();
    EXPECT_TRUE(shows({70, 50}, dimmed));
    EXPECT_EQ(fallenTouches_, 1);
}

}  // namespace
