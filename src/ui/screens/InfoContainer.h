#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "ui/layout/VLUIView.h"
#include "ui/scroll/ScrollRange.h"

/// Base of the information panels shown over a screen: a title, a close button and a scrolling content area.
class InfoContainer : public Layer {
public:
    static InfoContainer* create(float contentHeight);
    /// With a height of 0 there is no content area, and the panel neither scrolls nor blocks touches.
    bool init(float contentHeight);

    /// Runs the close callback, once, and removes the panel.
    virtual void close();
    void setCloseCallBack(std::function<void()> callback) { closeCallback_ = std::move(callback); }
    void setTitle(const std::string& title);
    /// 320 points wide and as high as was asked for; null without a content area.
    Layer* getContentLayer() const { return contentLayer_; }

    void onEnter() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

protected:
    /// The panel's own layout; never null after `init`.
    RefPtr<VLUIView> frame_;
    RefPtr<Layer> contentLayer_;

private:
    void closeMenuHandler() { close(); }

    ScrollRange range_;
    /// Where the content stood at the last touch event; each move is measured from there.
    float heldAt_ = 0;
    std::function<void()> closeCallback_;
};
