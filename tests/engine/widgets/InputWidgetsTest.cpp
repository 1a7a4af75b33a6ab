/*
 * Drives edit boxes and message boxes as a user would, with taps, typed text and keys. Typing goes
 * to whichever field has the focus, so a test must tap a box before it types. What a box holds and
 * what it shows are checked apart, the latter through the label inside it.
 */
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MessageBox.h"
#include "tests/support/PixelTest.h"

using namespace engine;
using Key = TextInput::Key;

namespace {

/// The first label in the tree with that text, or without a text the first of all.
Label* findLabel(Node* node, std::string_view text = {}) {
    auto* label = dynamic_cast<Label*>(node);
    // A node is tried before its children, so the outermost match wins. An empty text matches any
    // label, so this cannot look for an empty one.
    if (label && (text.empty() || label->getString() == text)) return label;
    for (Node* child : node->getChildren()) {
        if (Label* found = findLabel(child, text)) return found;
    }
    return nullptr;
}

class InputWidgetsTest : public PixelTest {
protected:
    EditBox* addBox(float y) {
        EditBox* box = stage(EditBox::create({120, 25}, nullptr));
        box->setPosition(160, y);
        return box;
    }

    // Some field must have the focus, since the pointer is used unchecked.
    static void type(std::string_view text) { TextInput::getFocused()->insertText(text); }
    static void press(std::initializer_list<Key> keys) {
        for (const Key key : keys) TextInput::getFocused()->pressKey(key);
    }
};

TEST_F(InputWidgetsTest, TheFocusFollowsTapsAndEndsWithTheBox) {
    EditBox* first = addBox(300);
    EditBox* second = addBox(200);
    tap(first);
    type("one");
    tap(second);
    type("two");
    EXPECT_EQ(first->getText() + second->getText(), "onetwo");

    tap(Point{5, 5});
    EXPECT_EQ(TextInput::getFocused(), nullptr);
    tap(first);
    first->removeFromParent();
    EXPECT_EQ(TextInput::getFocused(), nullptr);
    // A hidden box must not take the focus from a tap on its place.
    second->setVisible(false);
    tap(second);
    EXPECT_EQ(TextInput::getFocused(), nullptr);
}

TEST_F(InputWidgetsTest, EditsWholeCharactersAndKeepsACompositionOutOfTheText) {
    EditBox* box = addBox(300);
    box->setPlaceholder("Name");
    tap(box);
    EXPECT_EQ(findLabel(box)->getString(), "Name");

    // The line break and the stray byte are dropped, leaving "a勇者b". The literal is split because
    // "\xffb" would be read as a single escape.
    type(
        "a勇者\n\xff"
        "b");
    // Left and Backspace remove "者", Backspace at the start does nothing, Delete removes the "a",
    // and Right puts the cursor between "勇" and "b", where the composition then appears.
    press({Key::kLeft, Key::kBackspace, Key::kHome, Key::kBackspace, Key::kDelete, Key::kRight});
    box->getField()->setComposition("shi");
    EXPECT_EQ(box->getText(), "勇b");
    EXPECT_EQ(findLabel(box)->getString(), "勇shib");
    // Inserted text takes the place of the composition.
    type("士");
    EXPECT_EQ(box->getText(), "勇士b");

    box->setPassword(true);
    // One dot stands for each character, not for each byte.
    EXPECT_EQ(findLabel(box)->getString(), "•••");
    box->setText("");
    box->setInputMode(InputMode::kNumeric);
    type("1a-2");
    EXPECT_EQ(box->getText(), "12");
}

TEST_F(InputWidgetsTest, ALongTextStaysInsideItsBox) {
    EditBox* box = addBox(300);
    tap(box);
    type(std::string(60, 'W'));
    render();
    EXPECT_GE(inkBounds().minX(), box->getBoundingBox().minX());
    EXPECT_LE(inkBounds().maxX(), box->getBoundingBox().maxX());
    // The label is longer than the box, so its right edge can lie inside only if the text has been
    // shifted to the left.
    EXPECT_LT(findLabel(box)->getWorldBoundingBox().maxX(), box->getBoundingBox().maxX()) << "the end is in view";
}

TEST_F(InputWidgetsTest, MessageBoxesBlockTheSceneAndTakeTurns) {
    EditBox* box = addBox(50);
    // The repeated "first" is dropped while an equal message is still open or waiting, so only two
    // boxes come up.
    for (const char* text : {"first", "second", "first"}) MessageBox::show(text);
    for (const char* text : {"first", "second"}) {
        step(0.3);
        // The edit box lies behind the message and must not get this tap.
        tap(box);
        EXPECT_EQ(TextInput::getFocused(), nullptr);
        ASSERT_NE(MessageBox::getCurrent(), nullptr);
        EXPECT_EQ(MessageBox::getCurrent()->getText(), text);
        tap(findLabel(MessageBox::getCurrent(), "OK"));
    }
    EXPECT_EQ(MessageBox::getCurrent(), nullptr);
}

}  // namespace
