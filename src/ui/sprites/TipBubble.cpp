/*
 * Sizes a bubble around its wrapped text once, and works out its place each time it is shown. It
 * is added to the running scene rather than to its owner, at a high z order, and stays there until
 * `dismiss` is called.
 */
#include "ui/sprites/TipBubble.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/Build.h"

namespace {
constexpr Point kTextOrigin{10, 8};
constexpr float kGapToOwner = 10;
constexpr float kOverlap = 20;
constexpr float kRightMargin = 5;
constexpr int kZOrder = 500;
}  // namespace

TipBubble* TipBubble::create(Node* title, const std::string& text, float width) {
    return make<TipBubble>(title, text, width);
}

bool TipBubble::init(Node* title, const std::string& text, float width) {
    label_ = ui::paragraph(text, 12, width);
    const float textHeight = std::floor(label_->getHeight());
    // Text 40 high makes a bubble of 56, or of 75 under a title of 15.
    setContentSize({width + 2 * kTextOrigin.x, textHeight + (title ? title->getHeight() + 20 : 16)});
    ui::add(this, ui::panel(ui::Panel::kTip, getContentSize()), {0, 0}, anchor::kBottomLeft);
    ui::add(this, title, {kTextOrigin.x, textHeight + 13}, anchor::kBottomLeft);
    ui::add(this, label_.get(), kTextOrigin, anchor::kBottomLeft);
    return true;
}

void TipBubble::showFor(const Node* owner) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    Point offset{0, owner->getHeight() + kGapToOwner};
    const Point corner = owner->convertToWorldSpace(offset);
    // The height test uses the place before `kOverlap` is taken off. Above an owner 50 high, the
    // bubble's foot ends at 50 + 10 - 20 = 40.
    if (corner.y + getHeight() > winSize().height) offset.y = -kGapToOwner - getHeight();
    const float overflow = corner.x + getWidth() - (ui::designOrigin().x + ui::kDesignSize.width);
    // A bubble that passes the design area's right edge by 12 moves 17 to the left, which leaves
    // the margin of 5.
    if (overflow > 0) offset.x -= overflow + kRightMargin;
    ui::add(scene, this, owner->convertToWorldSpace({0, 0}) + offset - Point{0, kOverlap}, kZOrder);
}

const std::string& TipBubble::getText() const {
    return label_->getString();
}
