// A scene with one of each thing that the driver must see, or must not, for the driver's own journey.

#include "core/Configs.h"
#include "core/NetManager.h"
#include "engine/base/Log.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "tests/driver/Probe.h"
#include "ui/layout/VLUIView.h"

namespace driver {
namespace {

using namespace engine;

// Gives back the node under its own type, so a caller can go on to set what only that type has.
// The name is set even when none is passed, which leaves it empty.
template <class T>
T* put(Node* parent, T* node, Point position, const std::string& name = {}) {
    node->setPosition(position);
    node->setName(name);
    parent->addChild(node);
    return node;
}

Label* write(Node* parent, std::string_view text, Point position) {
    return put(parent, Label::create(text, "", 16), position);
}

// Each text is out of sight for a different reason: a hidden parent, zero opacity, a place far
// left of the window, and a clipping ancestor. The clipping area is 100 by 20, and its text is put
// at (160, 60), beyond it.
void addInvisibleTexts(Node* card) {
    Node* hidden = put(card, Node::create(), {});
    hidden->setVisible(false);
    write(hidden, "Hidden", {160, 60});
    write(card, "Transparent", {160, 60})->setOpacity(0);
    write(card, "Outside", {-600, 60});
    write(put(card, ClippingNode::create({100, 20}), {}), "Clipped", {160, 60});
}

void addButtons(Node* card, Label* status) {
    Menu* menu = put(card, Menu::create(), {}, "buttons");
    const auto add = [&](const char* caption, Point position, std::function<void()> action) {
        MenuItem* item = MenuItemLabel::create(Label::create(caption, "", 16), std::move(action));
        // The item is already in the menu when its children are counted, so tags run from 1 in the
        // order of the calls below. The two "Pick" buttons share a caption and differ by tags 1
        // and 2.
        put(menu, item, position)->setTag(menu->getChildrenCount());
    };
    add("Pick", {80, 360}, [status] { status->setString("Left one"); });
    add("Pick", {240, 360}, [status] { status->setString("Right one"); });
    // The answer shows up in the status label, through the handler that the probe below registers.
    add("Sign in", {80, 300}, [] { sendCommand(commands::kLogin, "veteran"); });
    add("Nonsense", {240, 300}, [] { sendCommand("nonsense"); });
    // Lower case with underscores, which is the form that Watchman reports as a raw key.
    add("Raw key", {80, 240}, [status] { status->setString("ui_raw_key"); });
    add("Error", {160, 240}, [] { log::error("card", "something broke"); });
    // Under this name Watchman takes the status label itself for a placeholder, and reports "?" if
    // it finds no label below it.
    add("No image", {240, 240}, [status] { status->setName("missing-image"); });
    add("No sound", {80, 200}, [] { audio::playEffect("card_sound.mp3"); });
    add("No sheet", {240, 200}, [] { SpriteFrameCache::getInstance()->addSheet("card_sheet.plist"); });
    // The misspelling is the point of this button, so "nmae" has to stay as it is.
    add("Misspelt part", {80, 120}, [] { VLUIView::load("template_stage.plist")->setText("nmae", "Stage"); });
    add("Misspelt column", {240, 120}, [status] {
        if (const ConfigRow* row = configs()->getVipConfig(0)) status->setString(row->text("need_recharge"));
    });
}

const Probe kShowTestCard("show_test_card", [](const Json&) {
    Scene* scene = Scene::create();
    // Added first, so that it lies behind the card.
    put(scene, LayerColor::create({40, 60, 90}), {});
    // The card sits where toWorld puts the zero point, so the positions of its children count from
    // there.
    Node* card = put(scene, Node::create(), toWorld({}));
    Label* status = write(card, "Test card", {160, 430});
    addInvisibleTexts(card);
    addButtons(card, status);
    put(card, EditBox::create({200, 30}, LayerColor::create(color::kBlack)), {160, 160}, "field");
    // The handler keeps a bare pointer to the status label, as the button actions do, so it relies
    // on the label still being there when a reply comes.
    onReply(commands::kLogin, status,
            [status](const Reply& reply) { status->setString(fmt::format("Code {}", reply.integer(0))); });

    NetManager* network = NetManager::sharedNetManager();
    network->setServerIP(configs()->getLoginServerIP());
    network->setServerPort(configs()->getLoginServerPort());
    // Comes last: the buttons can be tapped only once the reply handler and the server's address
    // are in place.
    Director::getInstance()->pushScene(scene);
    return Json();
});

}  // namespace
}  // namespace driver
