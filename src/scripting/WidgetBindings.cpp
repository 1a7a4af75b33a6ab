/*
 * Registers five UI classes with the script layer, each paired with its engine base class, and
 * binds by name the members that scripts may call, so a new method needs its own line in the block
 * of its class.
 */
#include "app/ActIcon.h"
#include "scripting/GameClass.h"
#include "ui/layout/VLUIView.h"
#include "ui/scroll/ClippedLayer.h"
#include "ui/sprites/SpriteWithTip.h"
#include "ui/text/ContentNode.h"

SCRIPT_CLASS(VLUIView, Node) {
    BIND(VLUIView, createWithFile);
    BIND_PROPERTY(VLUIView, Node);
    BIND(VLUIView, initWithFile);
    BIND(VLUIView, removeNode);
    BIND(VLUIView, setText);
}

SCRIPT_CLASS(ClippedLayer, ClippingNode) {
    BIND(ClippedLayer, create);
    BIND(ClippedLayer, init);
    BIND(ClippedLayer, setContentSize);
}

SCRIPT_CLASS(ContentNode, Node) {
    bind.constructor<>();
    BIND(ContentNode, create);
    BIND_PROPERTY(ContentNode, CapWidth);
    BIND_PROPERTY(ContentNode, LineSpace);
    BIND(ContentNode, addNewLine);
    BIND(ContentNode, addNode);
    BIND(ContentNode, addSprite);
    BIND(ContentNode, addText);
}

SCRIPT_CLASS(SpriteWithTip, Sprite) {
    BIND(SpriteWithTip, create);
    BIND(SpriteWithTip, createWithTitle);
    BIND(SpriteWithTip, getTip);
    BIND(SpriteWithTip, disableTip);
    BIND(SpriteWithTip, setTouchPriority);
}

// Scripts get just a constructor without arguments here, with no factory or method of the class's
// own.
SCRIPT_CLASS(ActIcon, Sprite) {
    bind.constructor<>();
}
