/*
 * Gives scripts the scene tree: Node with its placement, looks, children and actions, and the
 * classes Scene, Layer, LayerColor and ClippingNode on top of it. bindNode opens one Class object
 * and passes it by reference to helpers that each add a group of methods. Scripts add children
 * through adopt, which turns away calls that would put a node inside itself.
 */
#include "engine/actions/Action.h"
#include "engine/lua/Binding.h"
#include "engine/lua/module/EngineModule.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"

namespace engine::lua {
namespace {

/// A node inside itself would make a tree without an end.
void adopt(Node& parent, Node* child, std::optional<int> z = {}, std::optional<int> tag = {}) {
    if (!child) return;
    // Starts at the parent itself, so `a:addChild(a)` is caught too. If a holds b and b holds c,
    // then `c:addChild(a)` walks c, b, a, meets the child and returns without a change or an
    // error.
    for (const Node* ancestor = &parent; ancestor; ancestor = ancestor->getParent()) {
        if (ancestor == child) return;
    }
    // What the script leaves out keeps the child's present value: `addChild(child, 5)` sets z to 5
    // and leaves the tag alone.
    parent.addChild(child, z.value_or(child->getLocalZOrder()), tag.value_or(child->getTag()));
}

void bindPlacement(Class<Node, Ref>& bind) {
    BIND(Node, getPosition);
    bind.method("setPosition", [](Node& node, Point position) { node.setPosition(position); });
    bind.method("setPosition", [](Node& node, float x, float y) { node.setPosition(x, y); });
    BIND_PROPERTY(Node, PositionX);
    BIND_PROPERTY(Node, PositionY);
    BIND_PROPERTY(Node, Rotation);
    // The setter has two forms, so getter and setter are bound one by one.
    BIND(Node, getScale);
    BIND_OVERLOAD(Node, setScale, (float));
    BIND_OVERLOAD(Node, setScale, (float, float));
    BIND_PROPERTY(Node, ScaleX);
    BIND_PROPERTY(Node, ScaleY);
    BIND_PROPERTY(Node, AnchorPoint);
    BIND_PROPERTY(Node, ContentSize);
    BIND(Node, getWidth);
    BIND(Node, getHeight);
    BIND(Node, getBoundingBox);
    BIND(Node, convertToWorldSpace);
    BIND(Node, convertToNodeSpace);
}

void bindAppearance(Class<Node, Ref>& bind) {
    BIND(Node, isVisible);
    BIND(Node, setVisible);
    BIND_PROPERTY(Node, Opacity);
    BIND_PROPERTY(Node, Color);
    BIND_PROPERTY(Node, LocalZOrder);
    BIND_PROPERTY(Node, GlobalZOrder);
}

void bindTree(Class<Node, Ref>& bind) {
    BIND_PROPERTY(Node, Tag);
    BIND_PROPERTY(Node, Name);
    bind.method("addChild", [](Node& node, Node* child) { adopt(node, child); });
    bind.method("addChild", [](Node& node, Node* child, int z) { adopt(node, child, z); });
    bind.method("addChild", [](Node& node, Node* child, int z, int tag) { adopt(node, child, z, tag); });
    BIND(Node, getParent);
    BIND(Node, getChildren);
    BIND(Node, getChildrenCount);
    // A template has no address until its type is fixed; Node fits whatever child is found.
    bind.method("getChildByTag", &Node::getChildByTag<Node>);
    bind.method("getChildByName", &Node::getChildByName<Node>);
    BIND(Node, removeChild, true);
    BIND(Node, removeChildByTag, true);
    BIND(Node, removeChildByName, true);
    BIND(Node, removeAllChildren, true);
    BIND(Node, removeFromParent, true);
    BIND(Node, isRunning);
}

void bindNode(lua_State* L) {
    Class<Node, Ref> bind(L, kEngineModule, "Node");
    BIND(Node, create);
    bindPlacement(bind);
    bindAppearance(bind);
    bindTree(bind);
    BIND(Node, pauseNode);
    BIND(Node, resumeNode);
    BIND(Node, runAction);
    BIND(Node, stopAction);
    BIND(Node, stopActionByTag);
    BIND(Node, stopAllActions);
    BIND(Node, getActionByTag);
    BIND(Node, getNumberOfRunningActions);
}

void bindLayer(lua_State* L) {
    Class<Layer, Node> bind(L, kEngineModule, "Layer");
    BIND(Layer, create);
    BIND(Layer, setTouchEnabled);
}

void bindLayerColor(lua_State* L) {
    Class<LayerColor, Layer> bind(L, kEngineModule, "LayerColor");
    BIND_OVERLOAD(LayerColor, create, (Color));
    BIND_OVERLOAD(LayerColor, create, (Color, Size));
}

void bindClippingNode(lua_State* L) {
    Class<ClippingNode, Node> bind(L, kEngineModule, "ClippingNode");
    BIND(ClippingNode, create);
}

}  // namespace

void bindNodes(lua_State* L) {
    bindNode(L);
    // Constructing the object is enough to bind the class with Node as its base; it gets no
    // methods of its own here.
    const Class<Scene, Node> scene(L, kEngineModule, "Scene");
    bindLayer(L);
    bindLayerColor(L);
    bindClippingNode(L);
}

}  // namespace engine::lua
