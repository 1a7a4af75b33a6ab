/*
 * Builds a toast from a label, a background and two bars, and takes it away again. init collects
 * what is visible in parts_ with its full opacity and hides it; onEnter fades those parts in and
 * out, while a separate action on the layer removes it. A touch replaces both with an immediate
 * fade-out.
 */
#include "core/MessageLayer.h"

#include "core/TextureUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kStaySeconds = 0.8f;

constexpr int kBackgroundTag = 22;
constexpr int kLabelTag = 23;
constexpr int kOpaque = 255;
constexpr int kBackgroundOpacity = 127;

}  // namespace

bool MessageLayer::init(const std::string& message) {
    const Point centre = winSize().center() + Point{0, 40};

    Label* label = Label::create(message, kGameFont, 15, {280, 0}, engine::HAlign::kCenter);
    label->setColor({255, 210, 55});
    label->setPosition(centre);
    addChild(label, 2, kLabelTag);
    parts_.push_back({label, kOpaque});

    // The box grows with the wrapped text: a label 20 high gives a box 50 high, with 15 above and
    // below.
    const Size size{320, label->getHeight() + 30};
    LayerColor* background = LayerColor::create(color::kBlack, size);
    background->setPosition(centre - size.center());
    addChild(background, 0, kBackgroundTag);
    parts_.push_back({background, kBackgroundOpacity});

    addBar(anchor::kTop, centre.y + size.height / 2, false);
    addBar(anchor::kBottom, centre.y - size.height / 2, true);

    // Must follow addBar, which adds the halves of the bars to parts_.
    for (const Part& part : parts_) part.node->setOpacity(0);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void MessageLayer::addBar(Point anchor, float y, bool flipped) {
    Sprite* bar = TextureUtils::getHalfSizeSprite("ui_general_stone_line-h.png");
    bar->setAnchorPoint(anchor);
    bar->setPosition(winSize().width / 2, y);
    addChild(bar, 1);
    for (Node* half : bar->getChildren()) {
        // The cast is unchecked, so the children of the bar must all be sprites.
        static_cast<Sprite*>(half)->setFlippedY(flipped);
        parts_.push_back({half, kOpaque});
    }
}

void MessageLayer::onEnter() {
    Layer::onEnter();
    for (const Part& part : parts_) {
        part.node->runAction(act::sequence(act::fadeTo(kFadeSeconds, part.opacity), act::delay(kStaySeconds),
                                           act::fadeOut(kFadeSeconds)));
    }
    // Lasts as long as the fades above: 2 * 0.3 + 0.8 = 1.4 seconds.
    runAction(act::sequence(act::delay(2 * kFadeSeconds + kStaySeconds), act::removeSelf()));
}

bool MessageLayer::onTouchBegan(Touch* /*touch*/) {
    if (!dismissed_) {
        dismissed_ = true;
        // Ends the running sequences, which would otherwise compete with the new fade.
        cleanup();
        for (const Part& part : parts_) part.node->runAction(act::fadeOut(kFadeSeconds));
        runAction(act::sequence(act::delay(kFadeSeconds), act::removeSelf()));
    }
    return false;
}
