#include "engine/widgets/Menu.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Lines the nodes up along `direction`, a unit step on one axis, with the middle of the line at the origin.
void lineUp(const std::vector<RefPtr<Node>>& nodes, Point direction, float padding) {
    const auto lengthOf = [&](const Node* node) {
        return direction.x != 0 ? node->getWidth() * node->getScaleX() : node->getHeight() * node->getScaleY();
    };
    float total = -padding;
    for (const Node* node : nodes) total += lengthOf(node) + padding;

    float edge = -total / 2;
    for (Node* node : nodes) {
        node->setPosition(direction * (edge + lengthOf(node) / 2));
        edge += lengthOf(node) + padding;
    }
}

}  // namespace

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    Menu* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item, menu->getChildrenCount());
    return menu;
}

Menu::Menu() {
    setPosition(winSize().center());
    setTouchEnabled(true);
}

void Menu::alignItemsHorizontally(float padding) {
    lineUp(getChildren(), {1, 0}, padding);
}

void Menu::alignItemsVertically(float padding) {
    lineUp(getChildren(), {0, -1}, padding);
}

bool Menu::onTouchBegan(Touch* touch) {
    if (tracked_ || !enabled_ || !isVisibleInTree()) return false;
    press(itemAt(touch->getLocation()));
    if (pressed_) tracked_ = touch;
    return pressed_ != nullptr;
}

void Menu::onTouchMoved(Touch* touch) {
    if (tracked_ == touch) press(itemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch* touch) {
    const RefPtr<MenuItem> item = pressed_;
    onTouchCancelled(touch);
    if (item && item->getParent() == this && enabled_) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    tracked_.reset();
    press(nullptr);
}

void Menu::onExit() {
    onTouchCancelled(nullptr);
    Layer::onExit();
}

MenuItem* Menu::itemAt(Point world) {
    sortChildren();
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->isTouchedAt(world)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (pressed_ == item) return;
    if (const RefPtr<MenuItem> released = std::exchange(pressed_, item)) released->unselected();
    if (pressed_) pressed_->selected();
}

}  // namespace engine
