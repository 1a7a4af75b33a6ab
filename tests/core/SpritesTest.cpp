/*
 * Checks the composed sprites that TextureUtils builds and the life of toasts on the scene. The
 * sprite tests look at children by position, so they depend on the order in which the parts are
 * added. The toast tests read the scene through toasts() and move time with step().
 */
#include "core/TextureUtils.h"
#include "core/Toast.h"
#include "engine/render/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "tests/core/CoreTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using TextureUtilsTest = CoreTest;
using ToastTest = CoreTest;

// Null when the child at that index is of another type.
template <class T>
T* childAt(const Node* parent, size_t index) {
    return dynamic_cast<T*>(parent->getChildren().at(index).get());
}

TEST_F(TextureUtilsTest, AMissingImageShowsItsNameWhichIsNeverAFormat) {
    // Without further arguments the name is taken literally, so its percent signs reach the label
    // unchanged. With an argument, as in the last check, it is a pattern.
    const Sprite* missing = TextureUtils::getSprite("100%%_%s.png");
    EXPECT_EQ(missing->getName(), TextureUtils::kMissingImageName);
    EXPECT_EQ(childAt<Label>(missing, 1)->getString(), "100%%_%s.png");
    EXPECT_EQ(TextureUtils::getSprite("font_level_%d.png", 7)->getImageName(), "font_level_7.png");
}

// A digit is 9 wide. "12" takes 18, then comes the slash, so the second number starts at 18 +
// slash, and with its one digit the whole is 27 + slash. The level text has a gap of 3 before its
// digit.
TEST_F(TextureUtilsTest, ComposedLabelsLayTheirPartsInARow) {
    const Sprite* portion = TextureUtils::getAmountPortion(5, 12);
    const float slash = childAt<Sprite>(portion, 1)->getWidth();
    EXPECT_EQ(childAt<AtlasLabel>(portion, 0)->getString(), "12");
    EXPECT_EQ(childAt<AtlasLabel>(portion, 2)->getPositionX(), 18 + slash);
    EXPECT_EQ(portion->getContentSize(), Size(27 + slash, 13));

    const Sprite* level = TextureUtils::getLevelText(7);
    EXPECT_EQ(level->getWidth(), childAt<Sprite>(level, 0)->getWidth() + 3 + 9);
    EXPECT_EQ(childAt<AtlasLabel>(TextureUtils::getVipLabel(12), 1)->getPosition(), Point(68, 17.5));
    EXPECT_EQ(childAt<Sprite>(TextureUtils::getPureAmountText(0), 0)->getPositionX(), 8);
}

TEST_F(TextureUtilsTest, GreyReachesSpritesButNotLabels) {
    Node* card = Node::create();
    Sprite* picture = TextureUtils::getHalfSizeSprite("ui_general_stone_line-h.png");
    Label* caption = Label::create("Ada", kGameFont, 12);
    card->addChild(picture);
    card->addChild(caption);

    // The call gets the card, yet the sprite checked is a child of the picture, so the change has
    // to go down more than one level and skip the label on its way.
    TextureUtils::enableGrayscale(card);
    EXPECT_NE(childAt<Sprite>(picture, 1)->getShader(), nullptr);
    EXPECT_EQ(caption->getShader(), nullptr);
    TextureUtils::disableGrayscale(card);
    EXPECT_EQ(childAt<Sprite>(picture, 1)->getShader(), nullptr);
}

// The tip has no slot of its own and so takes the place of "first", while "other" has a separate
// slot and stays. Both still stand after 1.3 seconds and are gone after 1.5.
TEST_F(ToastTest, AToastReplacesOnlyItsOwnersAndGoesByItself) {
    showMessage("first");
    showMessage("other", "another screen");
    showTip("ui_time_hours", 2);
    EXPECT_THAT(toasts(), ElementsAre("other", "2 h ago"));
    step(1.3);
    EXPECT_EQ(toasts().size(), 2u);
    step(0.2);
    EXPECT_THAT(toasts(), IsEmpty());
}

// The slot follows from the file's folder below src, whatever stands before it. "refused"
// therefore replaces "placed", and the toast of the altar is left alone.
TEST_F(ToastTest, TheFilesOfOneScreenShareOneToast) {
    showMessage("placed", toastSlotOf("src/pvp/base/editor/PvPBuildingLayer.cpp"));
    showMessage("roster", toastSlotOf("src/roster/altar/AltarContent.cpp"));
    showMessage("refused", toastSlotOf("/elsewhere/src/pvp/base/editor/BuildingFailures.cpp"));
    EXPECT_THAT(toasts(), ElementsAre("roster", "refused"));
}

// The two steps add up to 0.36 seconds, too short for the toast to end by itself, so it is the
// touch that removes it. The node below counts both taps.
TEST_F(ToastTest, ATouchDismissesItAndStillReachesWhatLiesBelow) {
    int touches = 0;
    stage(Node::create())->listenToTouches({.began = [&](Touch*) { return ++touches > 0; }});
    showMessage("hello");
    for (int i = 0; i < 2; ++i) {
        tap(Point{160, 280});
        step(0.18);
    }
    EXPECT_EQ(touches, 2);
    EXPECT_THAT(toasts(), IsEmpty());
}

}  // namespace
