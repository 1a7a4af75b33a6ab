#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A container as large as the window, placed by its bottom left corner and pivoting on its centre.
/// After `setTouchEnabled(true)` it is offered touches through the `onTouch` functions.
class Layer : public Node {
public:
    static Layer* create();
    Layer();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ && touchListener_->isRegistered(); }
    /// Whether a claimed touch is kept from the nodes behind; it is by default.
    void setSwallowsTouches(bool swallows);

    /// Returns true to claim the touch. The default claims every touch, which makes the layer modal.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

private:
    WeakPtr<Listener> touchListener_;
    bool swallowsTouches_ = true;
};

}  // namespace engine
