#pragma once

#include <functional>
#include <string>

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

class TipBubble;

/// A picture that shows a tip while it is pressed. It does not keep touches from what lies below.
class SpriteWithTip : public Sprite {
public:
    /// The text wraps at the size's width.
    static SpriteWithTip* create(Node* picture, const std::string& text, Size size);
    static SpriteWithTip* createWithTitle(Node* picture, Node* title, const std::string& text, Size size);
    bool init(Node* picture, Node* title, const std::string& text, Size size);

    std::string getTip() const;
    SpriteWithTip* disableTip();
    Node* getSprite() const { return picture_; }
    /// Kept for callers to read; touches follow the scene graph.
    PROPERTY(int, TouchPriority, touchPriority_, 0);

    void onExit() override;

    bool showTip = true;
    /// Called when a touch that began on the picture ends on it.
    std::function<void()> clickCallback;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);

    RefPtr<Node> picture_;
    RefPtr<TipBubble> tip_;
};
