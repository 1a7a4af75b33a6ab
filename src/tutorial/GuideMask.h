#pragma once

#include "ui/popup/PopupMask.h"

/// The tutorial's highlight: darkens the window except for rounded windows, lets touches through only where a hole
/// is listed, and hands every other tap to the guide that owns it, so that a tap anywhere moves the dialogue on.
/// It takes touches before the screens and popups beneath its guide, whatever their place in the scene.
class GuideMask : public PopupMask {
public:
    static constexpr float kTouchOrder = 100;

    static GuideMask* create();
    bool init();

    /// Sets the mask up once. Unlike the later holes, this first one is placed in window coordinates.
    void onSetSpriteAndPosition(float width, float height, Point windowPosition) {
        startWith({windowPosition, {width, height}});
    }

    /// The darkness of the overlay, 0 to 1. Touches are filtered the same at 0.
    float getDimOpacity() const { return getDim(); }
    void setDimOpacity(float opacity) { setDim(opacity); }
};
