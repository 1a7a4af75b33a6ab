/*
 * Lists what the screen shows, for probes and inspections to search. lookAtScreen walks the
 * running scene and then the overlay, and look adds a Sight for each visible node in drawing
 * order, with its text or image and its box in world coordinates. Boxes are cut to the clip handed
 * down the tree, while the extent of what the children show is passed back up.
 */
#include "tests/driver/game/Screen.h"

#include <cxxabi.h>

#include "engine/render/ClippingNode.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace driver {

namespace {

using namespace engine;

// Less than this is a rounding error at the edge of a list, not something that shows.
constexpr float kThinnest = 0.5F;

bool hasArea(const Rect& rect) {
    return rect.size.width >= kThinnest && rect.size.height >= kThinnest;
}

// Sides that cross give a size of 0, not a negative one: the intersection of 0..10 and 20..30 runs
// from 20 to 10 and gets width 0.
Rect between(float left, float bottom, float right, float top) {
    return {left, bottom, std::max(right - left, 0.0F), std::max(top - bottom, 0.0F)};
}

Rect intersection(const Rect& a, const Rect& b) {
    return between(std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY()), std::min(a.maxX(), b.maxX()),
                   std::min(a.maxY(), b.maxY()));
}

Rect enclosure(const Rect& a, const Rect& b) {
    // An empty box is left out, or its position would stretch the result: a default one would pull
    // it to the origin.
    if (!hasArea(a) || !hasArea(b)) return hasArea(a) ? a : b;
    return between(std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY()), std::max(a.maxX(), b.maxX()),
                   std::max(a.maxY(), b.maxY()));
}

// Other kinds of node keep both fields empty, which look takes to mean that the node draws nothing
// itself.
void readContent(Sight& sight) {
    if (const auto* sprite = dynamic_cast<Sprite*>(sight.node)) {
        sight.image = sprite->getImageName();
    } else if (const auto* label = dynamic_cast<Label*>(sight.node)) {
        sight.text = label->getString();
    } else if (const auto* digits = dynamic_cast<AtlasLabel*>(sight.node)) {
        sight.text = digits->getString();
    } else if (const auto* panel = dynamic_cast<NineSlice*>(sight.node)) {
        sight.image = panel->getImageName();
    }
}

/// Adds the node and its descendants in drawing order, and returns the box around what shows of them.
Rect look(Node* node, const Transform& parentToWorld, Rect clip, std::vector<Sight>& sights) {
    // An invisible node takes its whole subtree with it. A missing scene or overlay ends here too.
    if (!node || !node->isVisible()) return {};
    const Transform world = parentToWorld * node->getNodeToParentTransform();
    const Rect bounds = world.apply(Rect({}, node->getContentSize()));
    // The clip is a copy, so the narrowing reaches this node and its descendants but not its
    // siblings.
    if (dynamic_cast<ClippingNode*>(node)) clip = intersection(clip, bounds);

    node->sortChildren();
    Rect contents;
    const auto lookAtChildren = [&](bool behind) {
        for (Node* child : node->getChildren()) {
            // Children with a negative order are drawn before their parent, so they are listed
            // before it.
            if ((child->getLocalZOrder() < 0) == behind)
                contents = enclosure(contents, look(child, world, clip, sights));
        }
    };
    lookAtChildren(true);
    const size_t index = sights.size();
    sights.push_back({node});
    lookAtChildren(false);

    // Fetched by index only now, because the children's sights may have moved the vector's
    // storage.
    Sight& sight = sights[index];
    readContent(sight);
    const bool draws = !sight.text.empty() || !sight.image.empty();
    // Opacity 0 does not hide a mere container whose children show something.
    const bool isTransparent = node->getOpacity() == 0 && (draws || !hasArea(contents));
    // A layer is as big as the window unless somebody says otherwise, which says nothing about where it shows.
    const bool isBareLayer = !draws && hasArea(contents) && node->getContentSize() == winSize();
    const bool hasOwnExtent = hasArea(bounds) && !isBareLayer && !dynamic_cast<Menu*>(node);
    // Without an extent of its own, a node such as a menu gets the box around what its children
    // show.
    sight.box = hasOwnExtent ? intersection(bounds, clip) : contents;
    sight.inView = hasArea(sight.box) && !isTransparent;
    return sight.inView ? enclosure(sight.box, contents) : contents;
}

}  // namespace

std::vector<Sight> lookAtScreen() {
    Director* director = Director::getInstance();
    std::vector<Sight> sights;
    for (Node* root : {static_cast<Node*>(director->getRunningScene()), director->getOverlay()}) {
        // Each root is sorted by itself, so the overlay stays after the scene whatever the global
        // orders are.
        const auto first = static_cast<std::ptrdiff_t>(sights.size());
        look(root, {}, Rect({}, winSize()), sights);
        const auto isBehind = [](const Sight& a, const Sight& b) {
            return a.node->getGlobalZOrder() < b.node->getGlobalZOrder();
        };
        if (!std::is_sorted(sights.begin() + first, sights.end(), isBehind)) {
            // Stable, so that nodes of equal global order keep the drawing order of the walk.
            std::stable_sort(sights.begin() + first, sights.end(), isBehind);
        }
    }
    return sights;
}

const std::string& className(const Ref& object) {
    static std::unordered_map<const char*, std::string> names;
    const char* mangled = typeid(object).name();
    // The map's strings stay in place when it grows, so returned references remain valid.
    std::string& name = names[mangled];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&free)> full(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                          free);
        name = full ? full.get() : mangled;
        // "engine::Sprite" becomes "Sprite". Without a colon, npos + 1 wraps to 0 and nothing is
        // erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

}  // namespace driver
