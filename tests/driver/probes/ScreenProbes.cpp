// What the player sees and does.

#include "engine/events/EventDispatcher.h"
#include "engine/platform/TextInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Menu.h"
#include "tests/driver/Probe.h"
#include "tests/driver/game/Screen.h"
#include "ui/buttons/BaseButton.h"

namespace driver {
namespace {

using namespace engine;

Json describe(const Sight& sight) {
    // The place is the middle of the part left in view, not of the whole node, so a half-clipped
    // button is described by a point that still shows.
    Json description = place(sight.box.center());
    description["width"] = sight.box.size.width;
    description["height"] = sight.box.size.height;
    description["class"] = className(*sight.node);
    description["name"] = sight.node->getName();
    description["tag"] = sight.node->getTag();
    description["text"] = sight.text;
    description["image"] = sight.image;

    // Walks from the node up to the root, and one disabled item, menu or button on the way is
    // enough. The caption of a disabled button is therefore reported as disabled too.
    bool enabled = true;
    for (const Node* node = sight.node; node; node = node->getParent()) {
        if (const auto* item = dynamic_cast<const MenuItem*>(node)) enabled = enabled && item->isEnabled();
        if (const auto* menu = dynamic_cast<const Menu*>(node)) enabled = enabled && menu->isEnabled();
        if (const auto* button = dynamic_cast<const BaseButton*>(node)) enabled = enabled && button->isEnabled();
    }
    description["enabled"] = enabled;
    return description;
}

bool isCalled(const Node& node, const std::string& name) {
    return node.getName() == name || className(node) == name;
}

// The search starts at the node itself, so a node of that name counts as within it.
bool liesWithin(const Node* node, const std::string& name) {
    while (node && !isCalled(*node, name)) node = node->getParent();
    return node != nullptr;
}

/// What is in view, front to back; `within` keeps it to the descendants of nodes of that name or class.
std::vector<Sight> inView(const Json& arguments) {
    const std::string within = arguments.value("within", "");
    std::vector<Sight> sights = lookAtScreen();
    std::erase_if(sights, [&](const Sight& sight) {
        return !sight.inView || (!within.empty() && !liesWithin(sight.node, within));
    });
    // lookAtScreen gives back to front; after the reversal the first match a caller meets is the
    // one on top.
    std::reverse(sights.begin(), sights.end());
    return sights;
}

/// The child with the tag if one is asked for, and else for a menu its first item: its middle may lie between two.
const Sight* aimAt(const Sight& match, const std::vector<Sight>& sights, const Json& arguments) {
    const bool byTag = arguments.contains("tag");
    if (!byTag && !dynamic_cast<Menu*>(match.node)) return &match;
    // The sights are front to back, so searching from the end finds the child drawn first. Only
    // direct children count.
    const auto child = std::find_if(sights.rbegin(), sights.rend(), [&](const Sight& sight) {
        if (sight.node->getParent() != match.node) return false;
        return byTag ? sight.node->getTag() == arguments["tag"] : dynamic_cast<MenuItem*>(sight.node) != nullptr;
    });
    // Null makes the caller drop the match. Otherwise the pointer leads into `sights`, which must
    // outlive it.
    return child == sights.rend() ? nullptr : &*child;
}

const Probe kLook("look", [](const Json& arguments) {
    Json all = Json::array();
    for (const Sight& sight : inView(arguments)) all.push_back(describe(sight));
    return all;
});

// The exact matches, or without any, the texts that contain what is asked for.
const Probe kFind("find", [](const Json& arguments) {
    const std::string what = arguments.at("what");
    // Every string contains the empty one, so without this each sight would be a partial match.
    if (what.empty()) throw std::runtime_error("an empty text matches nothing");
    const std::vector<Sight> sights = inView(arguments);
    Json exact = Json::array();
    Json partial = Json::array();
    for (const Sight& sight : sights) {
        const bool isExact = sight.text == what || sight.image == what || isCalled(*sight.node, what);
        // An image, name or class must match in full; only a text may match in part, and not when
        // `exact` is set.
        if (!isExact && (arguments.value("exact", false) || sight.text.find(what) == std::string::npos)) continue;
        if (const Sight* target = aimAt(sight, sights, arguments))
            (isExact ? exact : partial).push_back(describe(*target));
    }
    // With "Sign" and "Sign in" both in view, asking for "Sign" gives only the first, and asking
    // for "ign" gives both.
    return exact.empty() ? partial : exact;
});

/// The labels in view that show a character as the box of an absent one, with those characters' code points.
const Probe kUndrawn("undrawn", [](const Json&) {
    Json found = Json::array();
    // An empty object has no `within`, so the whole screen is looked through.
    for (const Sight& sight : inView(Json::object())) {
        const auto* label = dynamic_cast<const Label*>(sight.node);
        if (!label) continue;
        Font& font = Font::get(label->getFontFile());
        Json codes = Json::array();
        // Each take() removes one character from the front of the view, which is what ends the
        // loop. A character that occurs twice is listed twice.
        for (std::string_view text = label->getString(); !text.empty();) {
            if (const char32_t code = utf8::take(text); !font.canDraw(code)) codes.push_back(code);
        }
        if (!codes.empty()) found.push_back({{"text", label->getString()}, {"codes", codes}});
    }
    return found;
});

const Probe kScene("scene", [](const Json&) -> Json {
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? className(*scene) : "";
});

// One call is one phase, so a tap takes a "began" and an "ended", each with its own x and y. Any
// other phase reaches no handler.
const Probe kTouch("touch", [](const Json& arguments) {
    const Point point = toWorld({arguments.at("x").get<float>(), arguments.at("y").get<float>()});
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    const std::string phase = arguments.at("phase");
    if (phase == "began") dispatcher->touchBegan(point);
    if (phase == "moved") dispatcher->touchMoved(point);
    if (phase == "ended") dispatcher->touchEnded(point);
    return Json();
});

// Looks the focus up afresh on each call and throws if there is none, so no reference outlives a
// change of focus.
TextInput& focusedField() {
    TextInput* field = TextInput::getFocused();
    if (!field) throw std::runtime_error("no text field has the focus: tap one first");
    return *field;
}

const Probe kEnter("enter", [](const Json& arguments) {
    constexpr int kLongestText = 500;
    if (!arguments.value("append", false)) {
        // Backspace deletes what stands before the cursor, so the cursor first goes to the end.
        // With `append` neither happens, and the text goes in where the cursor is.
        focusedField().pressKey(TextInput::Key::kEnd);
        for (int i = 0; i < kLongestText; ++i) focusedField().pressKey(TextInput::Key::kBackspace);
    }
    focusedField().insertText(arguments.at("text").get<std::string>());
    // Enter is pressed unless the caller passes `submit` as false.
    if (arguments.value("submit", true)) focusedField().pressKey(TextInput::Key::kEnter);
    return Json();
});

}  // namespace
}  // namespace driver
