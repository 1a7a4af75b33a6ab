#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Property.h"
#include "engine/base/Ref.h"
#include "engine/events/Listener.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class ActionRun;
class Renderer;
class Shader;

/// An element of the scene graph: a place, a size and children, with the actions, timers and listeners that go with
/// them. The origin is at the bottom left, and angles are clockwise degrees. The tree may be changed in any callback.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    /// Not virtual: each class declares the `init` that `make` should call.
    bool init() { return true; }

    // Placement

    Point getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Point position) { place(position_, position); }
    void setPosition(Number auto x, Number auto y) { setPosition({x, y}); }
    void setPositionX(float x) { place(position_.x, x); }
    void setPositionY(float y) { place(position_.y, y); }

    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { place(rotation_, degrees); }
    /// A turn about the upright line through the anchor, as of a card: at 90 degrees the node is seen edge on.
    float getTurn() const { return turn_; }
    void setTurn(float degrees) { place(turn_, degrees); }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { place(scale_, {x, y}); }
    void setScaleX(float x) { place(scale_.x, x); }
    void setScaleY(float y) { place(scale_.y, y); }

    Point getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor) { place(anchor_, anchor); }
    /// When set, the position is that of the bottom left corner, and the anchor is only the pivot.
    void setIgnoreAnchorPointForPosition(bool ignore) { place(ignoresAnchor_, ignore); }

    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float getWidth() const { return contentSize_.width; }
    float getHeight() const { return contentSize_.height; }

    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;
    /// The content rectangle in the parent's coordinates.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    bool containsWorldPoint(Point world) const;

    // Appearance. Opacity and colour are not passed on to children.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    int getOpacity() const { return opacity_; }
    /// Clamped to 0..255.
    virtual void setOpacity(int opacity);
    Color getColor() const { return color_; }
    virtual void setColor(Color color);
    /// Null is the default shader. Shaders belong to their cache.
    Shader* getShader() const { return shader_; }
    void setShader(Shader* shader) { shader_ = shader; }

    /// Order among siblings, ties going by insertion. A negative order draws behind the parent.
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    /// Overrides the tree's order for drawing and touches. Children do not inherit it.
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }

    // The tree

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// A null child is ignored, and one that has a parent is moved here without clean-up.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);

    Node* getParent() const { return parent_; }
    /// Do not add or remove children while looping over this; loop over `copyChildren` for that.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    std::vector<RefPtr<Node>> copyChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    /// The first child with the tag; null when there is none or it is not a T.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }

    /// With clean-up the actions and timers of the child and its descendants stop; without, they wait for it to enter
    /// again. Listeners survive both. A removed node lives at least until the end of the frame.
    void removeChild(Node* child, bool cleanup = true);
    /// Puts `replacement` in the child's place: its order, tag and turn among siblings of the same order.
    void replaceChild(Node* child, Node* replacement, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    /// Stops the actions and timers of this node and its descendants.
    void cleanup();

    // The stage

    bool isRunning() const { return running_; }
    /// Overrides must call these, which pass the change on to the children.
    virtual void onEnter();
    virtual void onExit();

    /// Holds this node's actions, timers and node-bound listeners, but not its children's, until `resumeNode` or
    /// until it next enters.
    void pauseNode() { paused_ = true; }
    void resumeNode() { paused_ = false; }
    bool isNodePaused() const { return paused_; }
    /// On stage and not paused.
    bool isNodeActive() const { return running_ && !paused_; }

    // Actions. They step in the order they were started, from the next frame on, and wait while off stage.

    /// Running an action that is already running on this node starts it afresh. Null is ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(actions_.size()); }

    // Timers; see Scheduler. A member takes the elapsed seconds, or nothing.

    /// Every `interval` seconds, or every frame.
    template <class T, class Signature>
    void schedule(Signature T::*member, float interval = 0) {
        schedule(member, Timing{interval});
    }
    template <class T, class Signature>
    void schedule(Signature T::*member, Timing timing) {
        Scheduler::getInstance()->schedule(static_cast<T*>(this), member, timing);
    }
    template <class T, class Signature>
    void scheduleOnce(Signature T::*member, float delay) {
        schedule(member, Timing::once(delay));
    }
    void schedule(TimerKey key, Callback<float> callback, float interval = 0);
    void scheduleOnce(TimerKey key, Callback<float> callback, float delay);
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    /// Calls `update` every frame.
    void scheduleUpdate();
    virtual void update(float dt);

    // Listeners. They die with the node.

    /// Hears the event while this node is on stage and not paused.
    Listener* listen(std::string_view event, EventCallback callback);
    template <class T, class Signature>
    Listener* listen(std::string_view event, Signature T::*member) {
        return listen(event, {static_cast<T*>(this), member});
    }
    /// Hears the event with a fixed priority, off stage too.
    Listener* listenAlways(std::string_view event, EventCallback callback, int priority = 1);
    template <class T, class Signature>
    Listener* listenAlways(std::string_view event, Signature T::*member, int priority = 1) {
        return listenAlways(event, {static_cast<T*>(this), member}, priority);
    }
    /// Hidden and transparent nodes get touches too.
    Listener* listenToTouches(TouchHandlers handlers);
    void stopListening(std::string_view event);
    void removeAllListeners();

    // Drawing

    /// Draws this node and its descendants, unless it is hidden.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Draws this node alone.
    virtual void draw(Renderer& renderer, const Transform& world);
    /// Puts the children in drawing order.
    void sortChildren();
    /// Whether this node is drawn after `other`, by global order and then by place in the tree. Separate trees go by
    /// the local order of their roots.
    bool isInFrontOf(const Node& other) const;

protected:
    /// The body of `visit`: the children behind, `draw`, then the children in front.
    void visitContents(Renderer& renderer, const Transform& world);

private:
    friend class ActionManager;
    friend class Director;
    friend class EventDispatcher;

    template <class T>
    void place(T& field, T value) {
        field = value;
        transformStale_ = true;
    }
    Node* findChild(int tag) const;
    Node* findChild(std::string_view name) const;
    bool admitsChildrenToStage() const { return running_ && !leaving_; }
    void enterStage();
    void leaveStage();

    mutable Transform transform_;
    Point position_;
    Point scale_{1, 1};
    Point anchor_;
    Size contentSize_;
    float rotation_ = 0;
    float turn_ = 0;
    float globalZ_ = 0;
    int localZ_ = 0;
    Color color_;
    uint8_t opacity_ = 255;
    mutable bool transformStale_ = false;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool leaving_ = false;
    bool childrenUnsorted_ = false;
    int tag_ = kNoTag;
    Shader* shader_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    Node* parent_ = nullptr;
    uint64_t arrival_ = 0;
    std::vector<ActionRun*> actions_;
    std::vector<Listener*> listeners_;
    std::string name_;
};

}  // namespace engine
