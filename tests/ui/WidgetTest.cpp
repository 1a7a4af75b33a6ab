/*
 * Drives single widgets with simulated touches and time and compares positions, visibility and
 * handler calls with exact figures. In the scrolling tests the number of moves in a drag and of
 * frames after it is part of the arithmetic, because a glide starts from the size of the last
 * move. Where a widget must take a touch or let it pass, the fixture's watcher counts what falls
 * through.
 */
#include "engine/values/Array.h"
#include "engine/widgets/TextField.h"
#include "tests/ui/UiTest.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupManager.h"
#include "ui/screens/ContentView.h"
#include "ui/screens/InfoContainer.h"
#include "ui/scroll/VLScrollInfoView.h"
#include "ui/scroll/VLScrollView.h"
#include "ui/sprites/CardSprite.h"
#include "ui/sprites/MCSprite.h"
#include "ui/sprites/ProgressBar.h"
#include "ui/sprites/SpriteWithTip.h"
#include "ui/text/ContentNode.h"
#include "ui/text/TextArea.h"
#include "ui/text/VLTextField.h"

namespace {

using WidgetTest = UiTest;

TEST_F(WidgetTest, AStripScrollsOnlyWhenItOverflows) {
    watchFallingTouches();
    const auto strip = [this](float itemWidth, float y) {
        VLScrollView* view = VLScrollView::createWithViewSize({200, 50});
        view->setItems(Array::create({ui::group({itemWidth, 50}), ui::group({itemWidth, 50})}));
        return stage(ui::at(view, {0, y}, anchor::kBottomLeft));
    };
    // Two items of 60 and a gap of 5 make 125, less than the 200 offered, so the strip shrinks to
    // its content and lets the tap fall through.
    EXPECT_EQ(strip(60, 0)->getWidth(), 125);
    tap({50, 25});
    EXPECT_EQ(fallenTouches_, 1);

    VLScrollView* wide = strip(200, 100);
    const auto arrows = [wide] {
        // The arrows are the view's first two children, so this depends on their being added
        // before anything else.
        return std::pair(wide->getChildren()[0]->isVisible(), wide->getChildren()[1]->isVisible());
    };
    EXPECT_EQ(arrows(), std::pair(false, true));
    drag({180, 125}, {90, 125});
    step(1);
    // The content is 200 + 5 + 200 = 405 wide in a view of 200, so -205 is both the start of the
    // second item and the furthest it can go.
    EXPECT_EQ(wide->getContentLayer()->getPositionX(), -205);
    EXPECT_EQ(arrows(), std::pair(true, false));
}

TEST_F(WidgetTest, AColumnGlidesSpringsBackAndMovesToItsItems) {
    VLScrollInfoView* view =
        stage(ui::at(VLScrollInfoView::createWithViewSize({200, 200}), {0, 0}, anchor::kBottomLeft));
    EXPECT_EQ(view->addItem(ui::group({100, 300}), 10), 10);
    // The returned place counts the gaps: 10 + 300 + 5 = 315.
    EXPECT_EQ(view->addItem(ui::group({100, 300}), 5), 315);
    // Unscrolled content has its layer at the view's top, y 200; subtracting that makes 0 the top
    // of the column.
    const auto scrolled = [view] { return view->getContentLayer()->getPositionY() - 200; };

    drag({50, 150}, {50, 120}, 3);
    // Three moves of 10: the first starts at the edge and counts in full, the other two start past
    // it and count half, so 10 + 5 + 5 = 20.
    EXPECT_FLOAT_EQ(scrolled(), -20);
    step(0.15);
    EXPECT_NEAR(scrolled(), 0, 0.01);
    drag({50, 50}, {50, 80}, 3);
    step(1);
    // The glide starts from the last move of 10 and loses 0.5 a frame: 9.5 + 9 + ... + 0.5 = 95.
    EXPECT_NEAR(scrolled(), 30 + 95, 0.01);
    view->moveToPosition(5000, 0);
    stepFrames(2);
    // 5000 is cut to the end of the column: its height of 615 less the view's 200.
    EXPECT_NEAR(scrolled(), 415, 0.01);
}

TEST_F(WidgetTest, AGlideWaitsWhileANewDragHoldsTheContent) {
    VLScrollInfoView* view =
        stage(ui::at(VLScrollInfoView::createWithViewSize({200, 200}), {0, 0}, anchor::kBottomLeft));
    view->addItem(ui::group({100, 1000}), 0);
    const auto scrolled = [view] { return view->getContentLayer()->getPositionY() - 200; };

    drag({50, 50}, {50, 80}, 3);
    stepFrames(2);
    // Two frames of the glide described above, 9.5 and 9, so it is still under way when the next
    // finger comes down.
    EXPECT_NEAR(scrolled(), 30 + 9.5 + 9, 0.01);
    press({50, 100});
    slide({50, 104});
    stepFrames(10);
    // Ten frames pass and only the finger's own 4 is added, so the old glide has stopped.
    EXPECT_NEAR(scrolled(), 30 + 9.5 + 9 + 4, 0.01);
    lift({50, 104});
    stepFrames(2);
    // The new glide starts from the last move of 4, giving 3.5 and 3; the old one would have gone
    // on with 8.5.
    EXPECT_NEAR(scrolled(), 30 + 9.5 + 9 + 4 + 3.5 + 3, 0.01);
}

TEST_F(WidgetTest, RichTextFlowsIntoRows) {
    ContentNode* text = stage(ContentNode::create());
    Node* icon = ui::group({20, 20});
    Node* wide = ui::group({200, 30});
    text->addNode(icon, icon->getContentSize());
    text->addRun("Gold");
    text->addNode(wide, wide->getContentSize());
    // The icon and `Gold` share a row 20 high. The wide node no longer fits beside them and opens
    // a row of 30 below, hence 50 in height, with the icon at y 30.
    EXPECT_EQ(text->getContentSize(), Size(200, 50));
    EXPECT_EQ(icon->getWorldBoundingBox(), Rect(0, 30, 20, 20));
    // The label is centred in its row: 30 + 20 / 2 = 40.
    EXPECT_NEAR(findNode(text, "Gold")->getWorldBoundingBox().center().y, 40, 0.01);
    EXPECT_EQ(wide->getWorldBoundingBox().origin, Point(0, 0));

    text->addRun("A run that is far too long for what is left of the row");
    EXPECT_EQ(text->getWidth(), 226);
    const auto* run = dynamic_cast<Label*>(wide->getParent()->getChildren().back().get());
    // The run starts in the row of the 200 wide node. It is a single label, and the leading blanks
    // move its first line past that node while later lines can begin at the left.
    EXPECT_THAT(run->getString(), testing::StartsWith(std::string(30, ' ')));
}

// Texts are written to fit their boxes: a long one wraps inside the padding and keeps the box's font size.
TEST_F(WidgetTest, ATextAreaWrapsItsTextInsideItsPaddingInItsOwnSize) {
    TextArea* area = TextArea::create({226, 54}, 14, ui::kFont, color::kWhite, true);
    area->setString("One\nTwo\nThree\nFour and a line long enough to wrap at the edge of the box");
    const Label* text = area->getLabel();
    EXPECT_EQ(text->getFontSize(), 14);
    // The padding is 5 on each side: the top left corner lies at 54 - 5 = 49, and the width left
    // for text is 226 - 10 = 216.
    EXPECT_EQ(text->getPosition(), Point(5, 49));
    EXPECT_EQ(text->getAnchorPoint(), anchor::kTopLeft);
    EXPECT_EQ(text->getDimensions().width, 216);
    EXPECT_GT(text->getTextSize().height, 54) << "a text that does not fit is not made smaller";
}

TEST_F(WidgetTest, ATextFieldHasTheKeyboardFromATapUntilATouchElsewhere) {
    watchFallingTouches();
    VLTextField* field = stage(VLTextField::createWithPlaceHolder("Name", {100, 30}, HAlign::kLeft, ui::kFont, 12));
    tap(field);
    ASSERT_TRUE(TextField::getFocused());
    TextField::getFocused()->insertText("Ada");
    tap({200, 200});
    EXPECT_FALSE(TextField::getFocused());
    EXPECT_EQ(field->getString(), "Ada");
    // The tap on the field was swallowed; the one elsewhere took the keyboard away and still
    // reached what lies below.
    EXPECT_EQ(fallenTouches_, 1);
}

TEST_F(WidgetTest, AScreenSlidesInAndItsButtonGoesHome) {
    int requests = 0;
    scene()->listen(events::kShowHome, [&] { ++requests; });
    auto* screen = make<ContentView>("");
    screen->enter(scene());
    EXPECT_EQ(screen->getPositionX(), 320);
    // The button is under {20, 20} only after the screen has slid in from x 320.
    step(0.35);
    tap({20, 20});
    EXPECT_EQ(requests, 1);
    screen->exit(nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

// A question that a part of a screen asks goes down, unanswered, as the screen leaves; one asked outside every screen
// stays.
TEST_F(WidgetTest, AQuestionOfAPartOfAScreenLeavesWithTheScreen) {
    auto* screen = make<ContentView>("");
    screen->enter(scene());
    Node* part = ui::add(screen, Node::create());
    int answers = 0;
    ContentView::askFrom(part, "tip_buy", [&] { ++answers; });
    const RefPtr<Popup> asked = PopupManager::getInstance()->getCurPop();
    ASSERT_TRUE(asked);
    // Waits behind the first question, so it can become current only once that one is withdrawn.
    ContentView::askFrom(scene(), "tip_buy", [&] { ++answers; });
    screen->exit(nullptr);
    EXPECT_FALSE(asked->getParent());
    const RefPtr<Popup> left = PopupManager::getInstance()->getCurPop();
    EXPECT_TRUE(left && left != asked) << "the question asked outside the screen comes next";
    EXPECT_EQ(answers, 0);
    // The remaining question's handler refers to the local `answers`, so the queue is emptied
    // while that variable still exists.
    PopupManager::getInstance()->clear();
}

TEST_F(WidgetTest, APanelScrollsBlocksTheScreenAndClosesOnce) {
    watchFallingTouches();
    // The reference keeps the panel alive after it leaves the scene, which lets `close` be called
    // a second time below.
    const RefPtr<InfoContainer> panel = stage(InfoContainer::create(800));
    const Node* content = panel->getContentLayer();
    drag({100, 300}, {100, 240});
    // The content rests at its lowest place, -405, and a pull past that counts half: 60 down moves
    // it 30.
    EXPECT_FLOAT_EQ(content->getPositionY(), -435);
    step(0.35);
    drag({100, 100}, {100, 160});
    step(1);
    // The spring has brought it back to -405, and the drag up counts in full: -405 + 60 = -345.
    EXPECT_NEAR(content->getPositionY(), -345, 0.01);
    // Landing exactly on the lowest place is already going past it.
    drag({100, 160}, {100, 100}, 1);
    // In full, 60 would reach -405 exactly; it is halved, giving -345 - 30.
    EXPECT_NEAR(content->getPositionY(), -375, 0.01);

    // A finger that catches the content while it springs back drags it on from where it held it.
    drag({100, 160}, {100, 40}, 1);
    // One move of 120 would go past the lowest place, so it counts 60: -375 - 60 = -435.
    EXPECT_NEAR(content->getPositionY(), -435, 0.01);
    press({100, 100});
    step(0.25);
    ASSERT_GT(content->getPositionY(), -425) << "the spring has moved the content meanwhile";
    slide({100, 110});
    // Counted from -435, where the finger caught it, and not from where the spring has taken it;
    // 10 up is halved to 5 because the content is still past its lowest place.
    EXPECT_NEAR(content->getPositionY(), -430, 0.01);
    lift({100, 110});
    step(1);

    int closings = 0;
    panel->setCloseCallBack([&] { ++closings; });
    tap({25, 464});
    EXPECT_FALSE(panel->getParent());
    panel->close();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(fallenTouches_, 0);
}

TEST_F(WidgetTest, ATouchSpriteTellsClicksFromDrags) {
    MCSprite* sprite = stage(ui::at(MCSprite::create(Sprite::create(), {-20, 0, 40, 40}, nullptr), {100, 100}));
    std::string heard;
    sprite->setTouchHandler([&] { heard += "touch "; });
    sprite->setClickHandler([&] { heard += "click "; });
    sprite->setMoveStartHandler([&] { heard += "start "; });
    sprite->setMoveEndHandler([&] { heard += "end "; });
    // The touch area begins at the sprite's own y of 100, so this tap misses and is not heard. The
    // drag of 10 that follows is short enough to be a click; the last one is a real drag and takes
    // the sprite to the finger.
    tap({100, 90});
    drag({100, 110}, {110, 110});
    drag({100, 110}, {200, 200});
    EXPECT_EQ(heard, "touch click touch start end ");
    EXPECT_EQ(sprite->getPosition(), Point(200, 200));

    // A drag that breaks off (the game goes to the background) ends back where it began; a tap that does is no click.
    heard.clear();
    press({200, 210});
    slide({250, 300});
    EXPECT_EQ(sprite->getPosition(), Point(200, 200)) << "the move that starts a drag does not carry the sprite";
    slide({260, 310});
    EXPECT_EQ(sprite->getPosition(), Point(260, 310));
    EventDispatcher::getInstance()->cancelTouches();
    press({200, 210});
    EventDispatcher::getInstance()->cancelTouches();
    // The second press is cancelled before it moves, so it adds `touch` but neither a click nor a
    // drag.
    EXPECT_EQ(heard, "touch start end touch ");
    EXPECT_EQ(sprite->getPosition(), Point(200, 200));
}

TEST_F(WidgetTest, ATipStaysOnScreenAndGoesWithItsOwner) {
    SpriteWithTip* picture = stage(ui::at(SpriteWithTip::create(ui::group({40, 40}), "Hint", {100, 0}), {290, 450}));
    int clicks = 0;
    picture->clickCallback = [&] { ++clicks; };
    press({290, 450});
    const Rect bubble = findNode(scene(), "Hint")->getParent()->getWorldBoundingBox();
    EXPECT_EQ(bubble.maxX(), 315);
    EXPECT_EQ(bubble.maxY(), 400);
    lift({290, 450});
    EXPECT_EQ(clicks, 1);

    // No lift follows: the tip is up when its picture leaves, so the leaving itself must take it
    // down.
    press({290, 450});
    picture->removeFromParent();
    EXPECT_FALSE(sees("Hint"));
}

TEST_F(WidgetTest, ACardShowsItsBackAndThenItsFace) {
    CardSprite* card =
        stage(CardSprite::create(ui::named(Node::create(), "face"), ui::named(Node::create(), "back"), 1));
    card->openCard();
    step(0.45);
    EXPECT_TRUE(sees("back") && !sees("face"));
    step(0.6);
    EXPECT_TRUE(sees("face") && !sees("back"));
    // The face ends on a full turn, so it stands upright again.
    EXPECT_FLOAT_EQ(findNode(card, "face")->getTurn(), 360);
}

TEST_F(WidgetTest, ABarIsNotClampedAndNeedsATotal) {
    ProgressBar* bar = ProgressBar::create(100, 5);
    bar->setProgressSprite(Sprite::create());
    bar->decrease(30);
    // There is no total to divide by yet, so the scale stays at 1.
    EXPECT_EQ(bar->getProgressSprite()->getScaleX(), 1);
    bar->setTotal(100);
    bar->decrease(110);
    // `setTotal` starts from a full bar and the earlier 30 is forgotten: (100 - 110) / 100 = -0.1.
    EXPECT_FLOAT_EQ(bar->getProgressSprite()->getScaleX(), -0.1f);
}

}  // namespace
