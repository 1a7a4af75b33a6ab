#pragma once

#include "engine/render/Sprite.h"
#include "ui/Handler.h"

/// A picture that stands for a model object and can be tapped or dragged about its parent.
/// Each handler is given its data, or else this sprite.
class MCSprite : public Sprite {
public:
    /// `clickRect` is in the sprite's own space.
    static MCSprite* create(Node* picture, Rect clickRect, Ref* model);
    bool init(Node* picture, Rect clickRect, Ref* model);

    /// Replaces all children by the picture.
    void updateSprite(Node* picture);
    Sprite* getSprite() const;
    void updateClickRect(Rect rect) { clickRect_ = rect; }
    template <class T = Ref>
    T* getModel() const {
        return dynamic_cast<T*>(model_.get());
    }
    void setMovable(bool movable) { movable_ = movable; }
    void setClickable(bool clickable) { clickable_ = clickable; }

    void setTouchHandler(Handler handler, Ref* data = nullptr) { onTouch_.rebind(std::move(handler), data); }
    void setClickHandler(Handler handler, Ref* data = nullptr) { onClick_.rebind(std::move(handler), data); }
    void setMoveStartHandler(Handler handler, Ref* data = nullptr) { onMoveStart_.rebind(std::move(handler), data); }
    void setMoveEndHandler(Handler handler, Ref* data = nullptr) { onMoveEnd_.rebind(std::move(handler), data); }

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    /// A drag that is broken off goes back to where it began, and ends there.
    virtual void onTouchCancelled(Touch* touch);

private:
    Handler onTouch_;
    Handler onClick_;
    Handler onMoveStart_;
    Handler onMoveEnd_;
    RefPtr<Ref> model_;
    Rect clickRect_;
    Point touchStart_;
    Point dragOrigin_;
    bool movable_ = true;
    bool clickable_ = true;
    bool dragging_ = false;
};
