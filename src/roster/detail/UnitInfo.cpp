/*
 * Builds a card as a tall page inside a clipped window and lets the finger scroll it. build has to
 * run before the card enters the scene, since it sets up the page, its range and the touch
 * handling. A drag then moves the page, at half speed beyond the edges, and letting go can spring
 * it back.
 */
#include "roster/detail/UnitInfo.h"

#include "model/bag/Soul.h"
#include "roster/UnitFacts.h"
#include "ui/Ui.h"
#include "ui/scroll/ClippedLayer.h"

namespace {
constexpr Size kWindow{320, 375};
constexpr float kFullBarScale = 0.886f;
constexpr float kSpringSeconds = 0.3f;
constexpr float kSpringRate = 0.3f;
}  // namespace

void UnitInfo::build(const std::string& layout, float height, UnitKind kind, UnitModel* unit, Soul* soul) {
    ui::add(this, ui::halfSprite("ui_general_full_screen_bg-h.jpg"), {-20, 0}, anchor::kBottomLeft, -2)
        ->setScale(1.2f, 0.8f);
    ClippedLayer* window = ui::add(this, ClippedLayer::create());
    window->setContentSize(kWindow);
    view_ = ui::add(window, VLUIView::load(layout));
    view_->setContentSize({kWindow.width, height});
    // A page of 508 points moves between 375 - 508 = -133, where its top shows, and 0, where its
    // bottom shows.
    range_ = {kWindow.height - height, 0};
    setTouchEnabled(true);

    view_->setNode("portrait", soul ? soul->getPortrait(true, false) : unit->getPortrait(true));
    view_->setNode("stars", ui::starRow(unit->getStar()));
    unit_facts::showName(view_, "typeText", unit->getName(), unit);
    unit_facts::showOrigin(view_, unit);
    unit_facts::showLevel(view_, unit);
    unit_facts::showStats(view_, unit);
    view_->setPartVisible("expbg", !soul);
    view_->setPartVisible("expbar", !soul);
    // A share of 0.5 scales the bar to 0.443. For a soul the bar is scaled as well, but stays
    // hidden.
    view_->node("expbar")->setScaleX(kFullBarScale * unit_facts::expShare(kind, unit));
}

void UnitInfo::onEnter() {
    Layer::onEnter();
    view_->setPosition(0, range_.low);
}

bool UnitInfo::onTouchBegan(Touch* touch) {
    if (!Rect({}, kWindow).contains(convertToNodeSpace(touch->getLocation()))) return false;
    lastTouchY_ = touch->getLocation().y;
    lastPageY_ = view_->getPositionY();
    return true;
}

// The page follows the finger while it shows no more than its top or bottom edge; at the bottom edge itself it
// already drags at half speed.
void UnitInfo::onTouchMoved(Touch* touch) {
    const float touchY = touch->getLocation().y;
    const float movement = touchY - std::exchange(lastTouchY_, touchY);
    // With a range of -133 to 0, pulling down by 10 from -133 gives -143, which is outside, so the
    // page moves to -138 instead.
    const float followed = lastPageY_ + movement;
    const bool free = followed > range_.low && followed <= range_.high;
    lastPageY_ = free ? followed : lastPageY_ + movement / 2;
    // Stops a spring-back still running, which would pull against the finger.
    view_->stopAllActions();
    view_->setPositionY(lastPageY_);
}

void UnitInfo::onTouchEnded(Touch* /*touch*/) {
    if (const auto end = range_.springTarget(view_->getPositionY())) {
        view_->runAction(act::easeOut(act::moveTo(kSpringSeconds, {0, *end}), kSpringRate));
    }
}
