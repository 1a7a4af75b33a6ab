/*
 * Drives FixedButton and SimpleButton with simulated touches and checks what reaches a listener,
 * what falls through and what is drawn. The fixture stages a button at kMiddle with a handler
 * bound to target_, and the tests tap, slide or let time pass before they read target_->heard.
 * Time matters to the order of steps: a FixedButton ignores taps for half a second after one it
 * took, so a second tap on it has to wait.
 */
#include "engine/values/Integer.h"
#include "tests/ui/UiTest.h"
#include "ui/buttons/SimpleButton.h"
#include "ui/list/PageView.h"

namespace {

// Keeps bare pointers, enough to compare what was passed; it does not keep those objects alive.
class Listening : public Ref {
public:
    void hear(Ref* argument) { heard.push_back(argument); }
    std::vector<Ref*> heard;
};

class ButtonTest : public UiTest {
protected:
    static constexpr Point kMiddle{160, 240};

    FixedButton* place(FixedButton* button) { return stage(ui::at(button, kMiddle)); }
    static Sprite* face(const FixedButton* button) { return button->getChildByTag<Sprite>(0); }
    // Hands over the bare address, not the RefPtr, so that target_ = nullptr can really destroy
    // the listener while a button still refers to it.
    Handler hearing() const { return {target_.get(), &Listening::hear}; }

    RefPtr<Listening> target_ = make<Listening>();
};

TEST_F(ButtonTest, CoolsDownForHalfASecondOrUntilItLeaves) {
    const RefPtr<FixedButton> button = place(FixedButton::createSmall("Go", hearing()));
    tap(kMiddle);
    step(0.4);
    tap(kMiddle);
    // Without data of its own a FixedButton passes itself. The tap after 0.4 s came too early and
    // left no entry.
    EXPECT_THAT(target_->heard, testing::ElementsAre(button.get()));
    step(0.15);
    // The whole picture takes taps, up to and with its very edge.
    tap(button->convertToWorldSpace({0, 0}));
    EXPECT_EQ(target_->heard.size(), 2u);

    // Leaving the stage ends the cool-down: the tap after the return counts though no time was
    // stepped. The RefPtr keeps the button alive in between.
    button->removeFromParent();
    tap(stage(button.get()));
    EXPECT_EQ(target_->heard.size(), 3u);
}

TEST_F(ButtonTest, IsPressedOnlyUnderTheFinger) {
    FixedButton* button = place(FixedButton::createLarge("Go", hearing()));
    press(kMiddle);
    EXPECT_TRUE(button->isPressed());
    slide({160, 300});
    EXPECT_FALSE(button->isPressed());
    slide(kMiddle);
    EXPECT_TRUE(button->isPressed());
    lift({160, 300});
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(target_->heard.empty());
}

TEST_F(ButtonTest, DisabledLetsTouchesThroughUnlessItHasAMessage) {
    watchFallingTouches();
    FixedButton* button = place(FixedButton::createMid("Go", hearing()));
    button->disable();
    EXPECT_EQ(face(button)->getImageName(), "ui_main_button_middle_disabled.png");
    tap(kMiddle);
    EXPECT_EQ(fallenTouches_, 1);

    // With a message the disabled button takes the touch itself to show the text, so the count of
    // fallen touches stays at 1.
    button->disable("Not yet");
    tap(kMiddle);
    EXPECT_EQ(fallenTouches_, 1);
    EXPECT_TRUE(sees("Not yet"));
    EXPECT_TRUE(target_->heard.empty());

    button->enable();
    EXPECT_EQ(face(button)->getImageName(), "ui_main_button_middle.png");
    tap(kMiddle);
    EXPECT_EQ(target_->heard.size(), 1u);
}

TEST_F(ButtonTest, SmallOneTurnsGreyAndHasASecondColour) {
    FixedButton* button = place(FixedButton::createSmall(""));
    // Blue minus red at the button's middle: clearly positive for the blue picture, exactly 0 for
    // a grey one, where the channels are equal.
    const auto spread = [this] {
        render();
        return colorAt(kMiddle).b - colorAt(kMiddle).r;
    };
    EXPECT_GT(spread(), 80);
    button->disable();
    EXPECT_EQ(spread(), 0);
    button->enable();
    EXPECT_GT(spread(), 80);
    button->setColor(sbGreen);
    EXPECT_LT(spread(), -80);
}

TEST_F(ButtonTest, ShowsItsState) {
    FixedButton* button = place(FixedButton::createLarge("Music"));
    button->addState("On", color::kGreen, 14, "Off", color::kRed, 14);
    EXPECT_TRUE(sees("On"));
    button->setState(1);
    // Only the states 0 and 1 were added, so 7 changes nothing and "Off" stays.
    button->setState(7);
    EXPECT_TRUE(sees("Off") && sees("Music") && !sees("On"));
}

TEST_F(ButtonTest, KeepsItsFirstDataAndNeverCallsADeadTarget) {
    Integer* first = Integer::create(1);
    FixedButton* button = place(FixedButton::createSmall("Go", hearing(), first));
    // The data given first wins over the later 2, and an empty handler does not unset the one
    // before it.
    button->setHandler(hearing(), Integer::create(2));
    button->setHandler({});
    stepFrames();
    tap(kMiddle);
    EXPECT_THAT(target_->heard, testing::ElementsAre(first));

    target_ = nullptr;
    // Outlasts the cool-down, so that the tap is not ignored merely for coming too early. There is
    // nothing to expect afterwards: getting through the tap is the test.
    step(0.6);
    tap(kMiddle);
}

TEST_F(ButtonTest, SimpleOnePassesItsDataAndSwallowsTouchesEvenWhenDisabled) {
    watchFallingTouches();
    SimpleButton* button = stage(ui::at(SimpleButton::create("Go", hearing()), kMiddle));
    EXPECT_EQ(button->getContentSize(), Size(61, 29));
    button->setWidth(200);
    // At a width of 200 the button reaches from x = 60 to 260; at its first 61 it would end at
    // 190.5 and miss this tap. Both taps count, as this kind has no cool-down, and nullptr arrives
    // because no data was given.
    tap({250, 240});
    tap({250, 240});
    button->disable();
    tap(kMiddle);
    EXPECT_THAT(target_->heard, testing::ElementsAre(nullptr, nullptr));
    EXPECT_EQ(fallenTouches_, 0);
}

}  // namespace

// A cell of a list that has scrolled out of the list's window must not take the taps meant for what lies there.
TEST_F(ButtonTest, OutsideTheWindowOfAListItTakesNoTaps) {
    watchFallingTouches();
    // A window of 150 points over two cells of 100: the second one's button straddles the window's lower edge.
    PageView* list = stage(ui::at(PageView::createColumn({200, 150}, {200, 100}), {60, 200}));
    Array* cells = Array::create();
    for (int i = 0; i < 2; ++i) {
        PageViewItem* cell = PageViewItem::create();
        ui::add(cell, FixedButton::createSmall("Buy", hearing()), {100, 50});
        cells->add(cell);
    }
    list->setWithAnimation(false);
    list->showAll(cells);
    step(0.1);

    // The window covers y = 200 to 350, so the two buttons have their middles at y = 300 and 200.
    tap(Point{160, 300});
    EXPECT_EQ(target_->heard.size(), 1u);
    tap(Point{160, 206});
    EXPECT_EQ(target_->heard.size(), 2u);
    // Lets the second button's cool-down pass, so that only the window's edge at y = 200 can be
    // why the tap at 194 is refused.
    step(0.6);
    tap(Point{160, 194});
    EXPECT_EQ(target_->heard.size(), 2u);
}
