/*
 * Keeps a tree of nodes, in which each holds its children, points back to its parent and gets its
 * place in the world from the transforms above it. Reordering siblings marks the list unsorted,
 * and the next visit sorts it by local z, then by arrival. Being on stage spreads from parent to
 * child through `enterStage` and `leaveStage`, which run callbacks that may change the tree, so
 * the code there walks copies and checks parents again. Actions, timers and listeners are
 * registered with shared managers, from which the destructor must withdraw the node.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Later calls give larger numbers, so the number orders siblings of equal z by when they came.
uint64_t nextArrival() {
    static uint64_t arrivals = 0;
    return ++arrivals;
}

struct Ancestry {
    const Node* root;
    int depth;
};

Ancestry ancestryOf(const Node* node) {
    int depth = 0;
    for (; node->getParent(); node = node->getParent()) ++depth;
    return {node, depth};
}

// With zero or fewer generations the node itself comes back, which `isInFrontOf` relies on.
const Node* ancestorOf(const Node* node, int generations) {
    for (; generations > 0; --generations) node = node->getParent();
    return node;
}

}  // namespace

Node* Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    removeAllListeners();
    // Children held elsewhere outlive this node and must not point to it.
    for (Node* child : children_) child->parent_ = nullptr;
}

// Placement

void Node::setContentSize(Size size) {
    place(contentSize_, size);
}

const Transform& Node::getNodeToParentTransform() const {
    if (!transformStale_) return transform_;

    const float radians = rotation_ * kRadiansPerDegree;
    const float cosine = rotation_ == 0 ? 1 : std::cos(radians);
    const float sine = rotation_ == 0 ? 0 : std::sin(radians);
    // A turn only narrows the width: at 60 degrees the factor is 0.5.
    const float scaleX = turn_ == 0 ? scale_.x : scale_.x * std::cos(turn_ * kRadiansPerDegree);
    Transform map{cosine * scaleX, -sine * scaleX, sine * scale_.y, cosine * scale_.y, 0, 0};

    const Point pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The anchor point stays fixed under rotation and scale. For a 100 by 50 node anchored at its
    // centre, at position (200, 100) and scale 2, the pivot (50, 25) maps to (100, 50), so the
    // origin is (100, 50); when the anchor is ignored it is (150, 75).
    const Point origin = (ignoresAnchor_ ? position_ + pivot : position_) - map.apply(pivot);
    map.tx = origin.x;
    map.ty = origin.y;

    transformStale_ = false;
    return transform_ = map;
}

Transform Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Point Node::convertToWorldSpace(Point local) const {
    return getNodeToWorldTransform().apply(local);
}

Point Node::convertToNodeSpace(Point world) const {
    return getNodeToWorldTransform().inverse().apply(world);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{{}, contentSize_});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect{{}, contentSize_});
}

bool Node::containsWorldPoint(Point world) const {
    // Tested in the node's own space, so a rotated node is hit by its true shape, not by its
    // bounding box.
    return Rect{{}, contentSize_}.contains(convertToNodeSpace(world));
}

// Appearance

void Node::setVisible(bool visible) {
    visible_ = visible;
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    opacity_ = Color::channel(opacity);
}

void Node::setColor(Color color) {
    color_ = color;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    // A node that changes z goes in front of the siblings already at that z, even if it was added
    // before them.
    arrival_ = nextArrival();
    if (parent_) parent_->childrenUnsorted_ = true;
}

// The tree

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZ_, child->tag_);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this) return;
    // Held because the old parent may own the last reference. An exit callback may give the child
    // yet another parent, so removal repeats until it has none.
    RefPtr<Node> held = child;
    while (child->parent_) child->removeFromParent(false);

    child->parent_ = this;
    child->localZ_ = z;
    child->tag_ = tag;
    child->arrival_ = nextArrival();
    if (!children_.empty() && children_.back()->localZ_ > z) childrenUnsorted_ = true;
    children_.push_back(std::move(held));
    if (admitsChildrenToStage()) child->enterStage();
}

Node* Node::findChild(int tag) const {
    const auto found = std::find_if(children_.begin(), children_.end(), [&](Node* n) { return n->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::find_if(children_.begin(), children_.end(), [&](Node* n) { return n->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // The child's own code may be what is running, so it must outlive this call.
    child->retain();
    child->autorelease();

    // Exit callbacks may drop the last outside reference to this parent, whose list is still
    // needed below.
    const RefPtr<Node> self = this;
    child->leaveStage();
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;  // An exit callback has moved or removed it already.
    child->parent_ = nullptr;
    children_.erase(std::find_if(children_.begin(), children_.end(), [&](Node* n) { return n == child; }));
}

void Node::replaceChild(Node* child, Node* replacement, bool cleanup) {
    if (!child || child->parent_ != this || !replacement || replacement == child) return;
    // The replacement takes over this number: with siblings numbered 1, 2 and 3, replacing the
    // second gives the newcomer 4 in `addChild`, then 2, so it is drawn in the same place.
    const uint64_t turn = child->arrival_;
    removeChild(child, cleanup);
    addChild(replacement, child->localZ_, child->tag_);
    if (replacement->parent_ != this) return;  // Entering the stage has moved it on.
    replacement->arrival_ = turn;
    childrenUnsorted_ = true;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(findChild(tag), cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    removeChild(findChild(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : copyChildren()) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Only actions and timers go, here and in the whole subtree; listeners stay registered.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) child->cleanup();
}

// The stage

void Node::enterStage() {
    // If an exit callback adds the node to another parent, `addChild` may ask for this too early;
    // the request is refused and `leaveStage` makes up for it.
    if (running_ || leaving_) return;
    running_ = true;
    paused_ = false;
    onEnter();
}

void Node::leaveStage() {
    if (!running_ || leaving_) return;
    const Node* formerParent = parent_;
    leaving_ = true;
    onExit();
    leaving_ = false;
    running_ = false;

    // Only a move to another parent counts; a node that stays where it was remains off stage.
    const bool movedWhileLeaving = parent_ && parent_ != formerParent;
    if (movedWhileLeaving && parent_->admitsChildrenToStage()) enterStage();
}

void Node::onEnter() {
    for (Node* child : copyChildren()) {
        // An earlier child's callback may have moved this one away or taken the node itself off
        // stage.
        if (child->parent_ == this && admitsChildrenToStage()) child->enterStage();
    }
}

void Node::onExit() {
    running_ = false;
    for (Node* child : copyChildren()) {
        if (child->parent_ == this) child->leaveStage();
    }
}

// Actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action that already plays here starts over instead of playing twice.
    stopAction(action);
    ActionManager::getInstance().start(*this, *action);
    return action;
}

void Node::stopAction(Action* action) {
    const auto found = std::find_if(actions_.begin(), actions_.end(), [&](auto* run) { return run->plays(action); });
    if (found != actions_.end()) ActionManager::getInstance().stop(**found);
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

// Each stop must take its run out of `actions_`, or the loop would not end.
void Node::stopAllActions() {
    while (!actions_.empty()) ActionManager::getInstance().stop(*actions_.back());
}

Action* Node::getActionByTag(int tag) const {
    for (const ActionRun* run : actions_) {
        if (run->action->getTag() == tag) return run->action;
    }
    return nullptr;
}

// Timers

void Node::schedule(TimerKey key, Callback<float> callback, float interval) {
    Scheduler::getInstance()->schedule(this, std::move(key), std::move(callback), Timing{interval});
}

void Node::scheduleOnce(TimerKey key, Callback<float> callback, float delay) {
    Scheduler::getInstance()->schedule(this, std::move(key), std::move(callback), Timing::once(delay));
}

void Node::unschedule(const TimerKey& key) {
    Scheduler::getInstance()->unschedule(this, key);
}

void Node::unscheduleAll() {
    Scheduler::getInstance()->unscheduleAll(this);
}

bool Node::isScheduled(const TimerKey& key) const {
    return Scheduler::getInstance()->isScheduled(this, key);
}

void Node::scheduleUpdate() {
    schedule(&Node::update);
}

void Node::update(float) {}

// Listeners

Listener* Node::listen(std::string_view event, EventCallback callback) {
    return EventDispatcher::getInstance()->addNodeListener(event, std::move(callback), this);
}

Listener* Node::listenAlways(std::string_view event, EventCallback callback, int priority) {
    return EventDispatcher::getInstance()->addFixedListener(event, std::move(callback), priority, this);
}

Listener* Node::listenToTouches(TouchHandlers handlers) {
    return EventDispatcher::getInstance()->addTouchListener(std::move(handlers), this);
}

void Node::stopListening(std::string_view event) {
    EventDispatcher::getInstance()->removeListenersOf(this, event);
}

void Node::removeAllListeners() {
    EventDispatcher::getInstance()->removeListenersOf(this);
}

// Drawing

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (visible_) visitContents(renderer, parentToWorld * getNodeToParentTransform());
}

void Node::visitContents(Renderer& renderer, const Transform& world) {
    if (childrenUnsorted_) sortChildren();
    size_t i = 0;
    // Children with negative z lie behind the node's own drawing: z -1, 0 and 2 give the first
    // child, the node, then the other two.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const Transform&) {}

void Node::sortChildren() {
    if (!std::exchange(childrenUnsorted_, false)) return;
    // Arrival numbers differ between siblings, so `std::sort`, which is not stable, still gives
    // one definite order.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return std::pair(a->localZ_, a->arrival_) < std::pair(b->localZ_, b->arrival_);
    });
}

bool Node::isInFrontOf(const Node& other) const {
    if (this == &other) return false;
    const Ancestry mine = ancestryOf(this);
    const Ancestry theirs = ancestryOf(&other);
    // Separate trees compare by their roots alone; global z counts only within one tree.
    if (mine.root != theirs.root) {
        if (mine.root->localZ_ != theirs.root->localZ_) return mine.root->localZ_ > theirs.root->localZ_;
        return mine.root->arrival_ > theirs.root->arrival_;
    }
    if (globalZ_ != other.globalZ_) return globalZ_ > other.globalZ_;

    // Lifts the deeper node to the other's level: depths 5 and 3 raise this node by two and leave
    // the other, whose negative count does nothing.
    const int extraDepth = mine.depth - theirs.depth;
    const Node* a = ancestorOf(this, extraDepth);
    const Node* b = ancestorOf(&other, -extraDepth);
    if (a == b) {
        // One descends from the other, and the child on the way down decides.
        return extraDepth > 0 ? ancestorOf(this, extraDepth - 1)->localZ_ >= 0
                              : ancestorOf(&other, -extraDepth - 1)->localZ_ < 0;
    }
    // The root is shared, so the climb ends at two siblings, just below it at the latest.
    while (a->parent_ != b->parent_) {
        a = a->parent_;
        b = b->parent_;
    }
    return std::pair(a->localZ_, a->arrival_) > std::pair(b->localZ_, b->arrival_);
}

}  // namespace engine
