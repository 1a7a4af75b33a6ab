#pragma once

#include "ui/popup/PopupMask.h"

/// The tutorial's highlight: darkens the window except for rounded windows, lets touches through only where a hole
/// is listed, and hands every other tap to the guide that owns it, so that a tap anywhere moves the dialogue on.
class GuideMask : public PopupMask {
public:
    static GuideMask* create();
    bool init();

    /// The darkness of the overlay, 0 to 1. Touches are filtered the same at 0.
    float getDimOpacity() const { return getDim(); }
    void setDimOpacity(float opacity) { setDim(opacity); }
};
