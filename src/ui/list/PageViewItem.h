#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

class TipBubble;

/// Base of the cells of a PageView, which gives each its size and place.
class PageViewItem : public Sprite {
public:
    static PageViewItem* create();

    /// Builds the contents. Runs when the cell first comes near the window after EACH layout of its page.
    virtual void show() {}
    /// The cell was tapped (the touch is null when code does it). True lets the list report it. The base toggles the
    /// selection.
    virtual bool onSelect(Touch* touch);
    virtual bool isSelected() const { return selected_; }
    virtual void unSelected() { selected_ = false; }
    virtual bool isDisabled() const { return disabled_; }
    virtual void disable() { disabled_ = true; }
    virtual void enable() { disabled_ = false; }
    /// The look of being pressed and released.
    virtual void onTouchBegan();
    virtual void onTouchEnded();

    /// A bubble, wrapped at the size's width, that shows while the cell is pressed.
    void setTip(const std::string& text, Size size) { setTipWithTitle(nullptr, text, size); }
    void setTipWithTitle(Node* title, const std::string& text, Size size);
    /// The touches that show and hide the tip.
    virtual bool onTouchesBegan(Touch* touch);
    virtual void onTouchesMoved(Touch* touch);
    virtual void onTouchesEnded(Touch* touch);

    bool isPrepared() const { return prepared_; }
    void prepare();
    void unprepare() { prepared_ = false; }
    /// The cell's place within its page.
    PROPERTY(int, Index, index_, 0);

    void onExit() override;

protected:
    bool selected_ = false;
    bool disabled_ = false;

private:
    void dismissTip();

    RefPtr<TipBubble> tip_;
    bool prepared_ = false;
};
