// Shows the shared popups and screens and leaves their pictures in build/screens/gallery/.
// A process has only one window, so the other sizes are runs of their own, with GALLERY_FRAME set to "{720,1280}".

#include <cstdlib>
#include <filesystem>

#include "engine/scene/Director.h"
#include "engine/values/Parse.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiTest.h"
#include "ui/list/PageView.h"
#include "ui/popup/ContentPopup.h"
#include "ui/popup/InfoPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/TextPopup.h"
#include "ui/screens/ContentView.h"
#include "ui/screens/InfoContainer.h"
#include "ui/text/ContentNode.h"

namespace {

// A sample cell whose look follows from its index, so that neighbours in the picture differ.
class Ware : public PageViewItem {
public:
    // The list calls this when it wants the cell's content, by which time getIndex() has to be
    // set. The stars run from 1 to 5 and start over: index 4 gets 5, index 5 gets 1. Odd cells
    // have the sbGreen button, even ones the sbBlue.
    void show() override {
        ui::addCentred(this, ui::panel(ui::Panel::kBox, getContentSize()));
        ui::add(this, ui::scaled(ui::sprite("ui_main_diamond.png"), 1.4f), {30, 30});
        ui::add(this, ui::label("Pouch of gems", 14, ui::kBrown), {56, 40}, anchor::kLeft);
        ui::add(this, ui::starRow(getIndex() % 5 + 1, 0.9f), {56, 13});
        ui::add(this, FixedButton::createSmall("Buy"), {206, 29})->setColor(getIndex() % 2 ? sbGreen : sbBlue);
    }
};

// Builds a popup with tabs and a scrolling list. Ten rows of 60 with gaps of 3 take 627 points,
// far more than the window's 288, so the picture shows a list cut off by its window.
Popup* framedList() {
    auto* popup = make<ContentPopup>("Treasury");
    const float middle = popup->getFrameSize().width / 2;
    popup->addTabs({"Gems", "Gear", "Souls"});
    ui::add(popup, ui::panel(ui::Panel::kAlpha, {264, 324}), {middle, 13}, anchor::kBottom);
    Array* wares = Array::create();
    for (int i = 0; i < 30; ++i) wares->add(make<Ware>());
    // The list is placed by its lower left corner, so half its width of 254 is taken off to centre
    // it.
    PageView* list = ui::add(popup, PageView::create({254, 288}, {249, 60}, wares), {middle - 127, 44});
    list->setItemSpacing({0, 3});
    list->setRows(10);
    // Comes last because the cells are laid out here, with the spacing and rows set above.
    list->show(0);
    return popup;
}

// Mixes text runs, a line break and a picture in one message. The diamond stands inside the second
// line, between "Spend " and "20 to wake it?".
Popup* richMessage() {
    ContentNode* text = ContentNode::create();
    text->setLineSpace(12);
    text->addRun("Your army is still resting.");
    text->addNewLine();
    text->addRun("Spend ");
    text->addSprite(ui::sprite("ui_main_diamond.png"));
    text->addRun("20 to wake it?");
    return MessagePopup::create(text, "Notice", true, true);
}

// The body, the title and the picture get their places here, through ui::at, before the popup
// takes them over.
Popup* itemDetails() {
    return InfoPopup::create(ui::at(ui::paragraph("Restores 60 energy at once. Best eaten warm.", 14, 150, ui::kBrown),
                                    {105, 95}, anchor::kLeft),
                             true, false,
                             ui::at(ui::outlined(ui::label("Roast", 15, ui::kGold)), {105, 126}, anchor::kLeft),
                             ui::at(ui::scaled(ui::sprite("ui_main_energy.png"), 2), {65, 105}));
}

// Sets the button sizes and two kinds of panel on one screen, for a look at all of them in a
// single picture.
Node* buttonPanel() {
    InfoContainer* panel = InfoContainer::create(395);
    Node* content = panel->getContentLayer();
    float y = 360;
    // Each size gets a row, at y = 360, 310 and 260, with the enabled button on the left and the
    // disabled one on the right. All three arguments are spelled out because default arguments do
    // not apply to calls through a function pointer.
    for (const auto create : {FixedButton::createSmall, FixedButton::createMid, FixedButton::createMidLarge}) {
        ui::add(content, create("Upgrade", {}, nullptr), {90, y});
        ui::add(content, create("Upgrade", {}, nullptr), {230, y})->disable();
        y -= 50;
    }
    ui::add(content, FixedButton::createLarge("Music"), {160, 200})->addState("On", color::kGreen, 14, "", {}, 14);
    ui::add(content, FixedButton::createXLarge("To battle"), {160, 145});
    ui::add(content, ui::panel(ui::Panel::kDecorate, {130, 60}), {90, 70});
    ui::add(content, ui::panel(ui::Panel::kTip, {130, 60}), {230, 70});
    panel->addChild(make<ContentView>(""));
    return panel;
}

class GalleryTest : public UiTest {
protected:
    // The design height is fixed at 480 and the width follows the frame's shape, but never falls
    // below 320. A frame of 640 × 960 gives exactly 320; 720 × 1280 would give 270 and is raised
    // to 320.
    GalleryTest() {
        const char* wanted = std::getenv("GALLERY_FRAME");
        const Size frame = wanted ? engine::toSize(wanted) : Size(640, 960);
        window(frame);
        Director::getInstance()->setFrameSize(frame);
        Director::getInstance()->setDesignSize({std::max(320.0f, 480 * frame.width / frame.height), 480});
    }

    // Lets 0.8 s pass so that opening movements can end, then saves the picture. Its pixel size is
    // part of the file name, which keeps runs with other frames from overwriting each other. The
    // check for the missing-image name comes after saving, so a failure still leaves a picture to
    // look at.
    void shoot(const std::string& name) {
        step(0.8);
        const std::filesystem::path folder = test::sourceDir() / "build/screens/gallery";
        std::filesystem::create_directories(folder);
        const engine::Image& picture = render();
        EXPECT_TRUE(
            picture.savePng(folder / formatText("%s-%dx%d.png", name, picture.getWidth(), picture.getHeight())));
        EXPECT_FALSE(findNode(scene(), TextureUtils::kMissingImageName)) << name;
    }
};

TEST_F(GalleryTest, PopupsAreCompleteAndCentred) {
    // Listens from the start, so that the last expectation covers the panel and all the popups.
    const LogCapture log;
    Node* screen = ui::add(stage(ui::designArea()), buttonPanel());
    shoot("panel");
    screen->removeFromParent();
    stage(ui::at(ui::halfSprite("ui_general_full_screen_bg-h.jpg"), ui::windowCentre()));

    // Shows one popup, takes its picture and checks that its box lies within half a point of the
    // window's centre, moved up by `raised`.
    const auto present = [this](const std::string& name, Popup* popup, float raised = 0) {
        popup->present();
        shoot(name);
        // Sorted, the backmost child comes first. That is the box if it has a width; otherwise the
        // box is the node called "bg", which must then exist.
        popup->sortChildren();
        const Node* back = popup->getChildren().front();
        const Node* box = back->getWidth() > 0 ? back : findNode(popup, "bg");
        EXPECT_LT(box->getWorldBoundingBox().center().distance(ui::windowCentre() + Point{0, raised}), 0.5f) << name;
        popup->showNextPopup();
    };
    // This kind of popup sits 50 points above the centre.
    present("question",
            NormalPopup::create("Spend 50 diamonds to refill your energy? You can do so twice more today.", true, true),
            50);
    present("text", TextPopup::create("You need 20 more diamonds. Visit the shop to get some?", true, true));
    present("details", itemDetails());
    present("message", richMessage());
    present("framed", framedList());
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

}  // namespace
