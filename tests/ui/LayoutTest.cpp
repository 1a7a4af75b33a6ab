/*
 * Writes small layout descriptions as property lists, has VLUIView build nodes from them and
 * checks the nodes and the ways to reach them by name. part() makes the description of one node,
 * load() wraps several into a file and reads it back through the same path a real layout takes,
 * and build() is the short way for a single node. Further tests cover names and files that are not
 * there: these are logged, and the screen goes on working.
 */
#include <map>

#include "engine/render/SpriteBatch.h"
#include "engine/values/PropertyList.h"
#include "engine/values/Values.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiTest.h"
#include "ui/buttons/SimpleButton.h"

namespace {

using Keys = std::map<std::string, std::string>;
constexpr char kPicture[] = "ui_general_button_blue0.png";

// Values stay text, as the layout reader is the one to parse them. The "children" key is left out
// when there are none, so a plain part carries nothing but its own keys.
Dictionary* part(const Keys& keys, std::initializer_list<Ref*> children = {}) {
    Dictionary* description = Dictionary::create();
    for (const auto& [key, value] : keys) description->setText(key, value);
    if (children.size() > 0) description->set("children", Array::create(children));
    return description;
}

// True for exactly T, not for a class derived from it: a Label does not pass as Node. The null
// check comes first because typeid of a dereferenced null pointer throws.
template <class T>
bool is(Node* node) {
    return node && typeid(*node) == typeid(T);
}

class LayoutTest : public UiTest {
protected:
    // Each call overwrites the same file, so tests that load more than once depend on the view
    // reading it anew.
    VLUIView* load(std::initializer_list<Ref*> parts) {
        folder().write("template_test.plist", engine::plist::serialize(part({}, parts)));
        return VLUIView::createWithFile("template_test.plist");
    }
    // A part at the top level gets its index as its tag, so the only one has tag 0.
    Node* build(const Keys& keys) { return load({part(keys)})->getChildByTag(0); }
};

TEST_F(LayoutTest, BuildsEveryKind) {
    // Pairs a description with the check its node has to pass. A menuItem depends on its other
    // keys: a picture that exists gives a MenuItemSprite, a missing one with a text gives a
    // MenuItemLabel, and neither gives a bare MenuItem. "ui_cancel" is a text key that shows up as
    // "Cancel".
    const std::vector<std::pair<Keys, bool (*)(Node*)>> kinds = {
        {{{"type", "text"}}, is<Label>},
        {{{"type", "html"}}, is<Label>},
        {{{"type", "sprite"}, {"texture", kPicture}}, is<Sprite>},
        {{{"type", "halfsprite"}, {"texture", "ui_top_bar-h.png"}}, is<Sprite>},
        {{{"type", "scale9"}, {"file", "ui_scale9_bg.png"}}, is<NineSlice>},
        {{{"type", "layer"}}, is<Layer>},
        {{{"type", "node"}}, is<Node>},
        {{{"type", "menu"}}, is<Menu>},
        {{{"type", "menuItem"}, {"normal", kPicture}}, is<MenuItemSprite>},
        {{{"type", "menuItem"}, {"normal", "absent.png"}, {"text", "Go"}}, is<MenuItemLabel>},
        {{{"type", "menuItem"}}, is<MenuItem>},
        {{{"type", "menuItemWithCaption"}, {"caption", "ui_cancel"}}, [](Node* n) { return !!findNode(n, "Cancel"); }},
        {{{"type", "button"}}, is<SimpleButton>},
        {{{"type", "smallbutton"}}, is<FixedButton>},
        {{{"type", "midbutton"}}, is<FixedButton>},
        {{{"type", "largebutton"}}, is<FixedButton>},
        {{{"type", "xlargebutton"}, {"option", "ui_cancel"}}, [](Node* n) { return !!findNode(n, "Cancel"); }},
    };
    // Taken by value, because each description is given a name before it is loaded.
    for (auto [keys, isRight] : kinds) {
        keys["name"] = "it";
        Node* node = load({part(keys)})->getNode("it");
        ASSERT_TRUE(node && isRight(node)) << keys["type"];
        EXPECT_EQ(node->getName(), "it");
    }

    // Three parts but two nodes: an animation builds none. A batch cannot be found by its name,
    // and neither can the children given to an animation or to a menuItemWithCaption.
    VLUIView* view = load({part({{"type", "batch"}, {"name", "b"}, {"file", "ui_scale9_bg.png"}}),
                           part({{"type", "animation"}}, {part({{"type", "node"}, {"name", "inner"}})}),
                           part({{"type", "menuItemWithCaption"}}, {part({{"type", "node"}, {"name", "inner"}})})});
    EXPECT_TRUE(is<SpriteBatch>(view->getChildByTag(0)));
    EXPECT_EQ(view->getChildrenCount(), 2);
    EXPECT_FALSE(view->find<Node>("b") || view->find<Node>("inner"));
}

TEST_F(LayoutTest, SizeMeansSomethingElseToEachKind) {
    Node* sprite = build({{"type", "sprite"},
                          {"texture", kPicture},
                          {"scale", "9"},
                          {"size", "{160,30}"},
                          {"contentSize", "{5,6}"},
                          {"color", "{1,2,0x10}"},
                          {"flip", "1"}});
    // The picture is 80 × 60, so a size of {160,30} becomes the scales 160 / 80 = 2 and 30 / 60 =
    // 0.5 and wins over "scale". The content size {5,6} is set apart from that and must not enter
    // the division.
    EXPECT_EQ(Point(sprite->getScaleX(), sprite->getScaleY()), Point(2, 0.5));
    EXPECT_EQ(sprite->getContentSize(), Size(5, 6));
    EXPECT_EQ(sprite->getColor(), Color(1, 2, 16));
    EXPECT_TRUE(dynamic_cast<Sprite*>(sprite)->isFlippedY());

    // A plain node has no picture to stretch: "size" is its content size and "scale" stays as
    // given.
    Node* empty = build({{"type", "node"}, {"scale", "3"}, {"size", "{40,20}"}, {"visible", "0"}});
    EXPECT_EQ(empty->getScaleX(), 3);
    EXPECT_EQ(empty->getContentSize(), Size(40, 20));
    EXPECT_FALSE(empty->isVisible());

    // For a text the size is its box, with fractions cut off rather than rounded: 100.9 becomes
    // 100.
    Node* text = build({{"type", "text"}, {"size", "{100.9,30.9}"}});
    EXPECT_EQ(text->getContentSize(), Size(100, 30));
    EXPECT_EQ(text->getScale(), 1);
    EXPECT_EQ(build({{"type", "button"}, {"size", "{100,30}"}})->getContentSize(), Size(100, 30));

    // A small button keeps its own width of 80 whatever "size" says, and its "color" is a number
    // that picks another picture, not a tint.
    Node* small = build({{"type", "smallbutton"}, {"size", "{100,30}"}, {"color", "1"}});
    EXPECT_EQ(small->getWidth(), 80);
    EXPECT_EQ(small->getChildByTag<Sprite>(0)->getImageName(), "ui_general_button_yellow0.png");
}

TEST_F(LayoutTest, OnlyNestedChildrenAreOrderedByTheirIndex) {
    // insert() leaves keys that are already there alone, so what the caller passes in `more` comes
    // first.
    const auto node = [](const char* name, Keys more = {}) {
        more.insert({{"type", "node"}, {"name", name}});
        return part(more);
    };
    VLUIView* view =
        load({node("first"), node("second"),
              part({{"type", "node"}}, {part({}), node("nested"), node("set", {{"zorder", "-4"}, {"tag", "9"}})})});
    const auto order = [view](const char* name) {
        return std::pair(view->node(name)->getLocalZOrder(), view->node(name)->getTag());
    };
    // At the top level the index becomes the tag only, and the z-order stays 0. Among nested
    // children it becomes both, so "nested" gets 1 and 1; the part without a type before it still
    // counts as index 0. Values written in the description replace the index, as "set" shows.
    EXPECT_EQ(order("second"), std::pair(0, 1));
    EXPECT_EQ(order("nested"), std::pair(1, 1));
    EXPECT_EQ(order("set"), std::pair(-4, 9));
}

TEST_F(LayoutTest, PartsAreChangedAndBoundByName) {
    // Two parts share the name "twin" to show which one each call picks. The view is staged
    // because the taps further down have to reach it.
    VLUIView* view =
        stage(load({part({{"type", "text"}, {"name", "twin"}}),
                    part({{"type", "node"}, {"name", "twin"}, {"position", "{7,8}"}, {"scale", "2"}, {"zorder", "5"}}),
                    part({{"type", "smallbutton"}, {"name", "buy"}, {"position", "{50,50}"}}),
                    part({{"type", "menu"}, {"name", "menu"}},
                         {part({{"type", "menuItem"}, {"normal", kPicture}, {"tag", "4"}})})}));
    // Finds the text among the twins, although the plain node of that name was added later.
    view->setNumber("twin", 12);
    EXPECT_TRUE(sees("12"));

    // Asked for just any node, the view gives the twin added last, here the one at {7,8}.
    Node* old = view->getNode("twin");
    Sprite* replacement = view->replace("twin", ui::sprite(kPicture));
    EXPECT_FALSE(old->getParent());
    // The replacement takes over tag, place, scale and z-order. At scale 2 its 80 × 60 picture
    // covers 160 × 120, starting at {7,8}.
    EXPECT_EQ(view->getChildByTag(1), replacement);
    EXPECT_EQ(replacement->getBoundingBox(), Rect(7, 8, 160, 120));
    EXPECT_EQ(replacement->getLocalZOrder(), 5);
    view->removeNode("twin");
    // With the later twin gone, the name leads to the earlier one again.
    EXPECT_TRUE(is<Label>(view->getNode("twin")));

    std::vector<int> heard;
    // One handler serves the whole menu and is given the item that was tapped, whereas a button's
    // handler is given the data registered with it.
    view->addMenuHandlers("menu", [&](MenuItem* item) { heard.push_back(item->getTag()); });
    view->addButtonHandler(
        "buy", [&](Integer* data) { heard.push_back(data->getValue()); }, Integer::create(7));
    tap(view->menuItem("menu", 4));
    tap(view->button("buy"));
    EXPECT_THAT(heard, testing::ElementsAre(4, 7));
}

TEST_F(LayoutTest, ANameThatIsNotThereIsLoggedUnlessItMayBeAbsent) {
    VLUIView* view = load({part({{"type", "node"}, {"name", "box"}}), part({{"type", "text"}, {"name", "label"}})});
    {
        // This capture ends with its block, so the one below starts empty and sees only its own
        // lines.
        const LogCapture log;
        view->setTextIfPresent("lable", "x");
        view->setPartVisibleIfPresent("bx", false);
        EXPECT_FALSE(view->find<Node>("bx"));
        view->setText("label", "x");
        EXPECT_TRUE(log.lines().empty());
    }
    const LogCapture log;
    // "box" exists but is a plain node, so it is reported as a missing text, not as a missing
    // part. The calls below log one line each, in this order.
    view->setText("box", "not a text");
    view->setNumber("lable", 1);
    view->setPartVisible("bx", false);
    view->setNode("bx", Node::create());
    view->removeNode("bx");
    EXPECT_FALSE(view->getNode("bx"));
    view->addMenuHandlers("mnu", [](MenuItem*) {});
    view->addButtonHandler("box", [](Ref*) {});
    EXPECT_THAT(
        log.lines(),
        testing::ElementsAre("template_test.plist has no text \"box\"", "template_test.plist has no text \"lable\"",
                             "template_test.plist has no part \"bx\"", "template_test.plist has no part \"bx\"",
                             "template_test.plist has no part \"bx\"", "template_test.plist has no part \"bx\"",
                             "template_test.plist has no menu \"mnu\"", "template_test.plist has no button \"box\""));
}

TEST_F(LayoutTest, ABadFileIsLoggedAndCannotCrashItsScreen) {
    // Ends inside a key, so the parser meets the end of the file too early. The other name is
    // never written at all.
    folder().write("template_cut.plist", "<plist><dict><key>children");
    for (const std::string file : {"template_absent.plist", "template_cut.plist"}) {
        const LogCapture log;
        EXPECT_FALSE(VLUIView::createWithFile(file));
        EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr(file)));

        // Unlike createWithFile(), load() gives an empty view instead of null. Its lookups still
        // return nodes that can be used, so a screen need not check each one, and none of them is
        // added to the view: it ends with no children.
        VLUIView* view = VLUIView::load(file);
        view->label("x")->setString("text");
        view->button("x")->disable();
        view->menuItem("x", 2)->setVisible(false);
        view->setNode("x", Node::create());
        EXPECT_EQ(view->getChildrenCount(), 0);
    }
}

TEST_F(LayoutTest, ATextureNameIsNotAFormat) {
    const LogCapture log;
    // The name has to stay plain text wherever it is logged or stored. Used as a printf format, %s
    // and %n would reach for arguments that were never passed.
    EXPECT_TRUE(findNode(build({{"type", "sprite"}, {"texture", "%s%n.png"}}), "%s%n.png"));
}

}  // namespace
