#pragma once

#include "ui/popup/Popup.h"

/// Tells where a material drops, and leads to those stages: `ResourceDropGuidePopup::create(mid)->present()`.
class ResourceDropGuidePopup : public Popup {
public:
    static ResourceDropGuidePopup* create(int itemId);
    bool init(int itemId);

    /// Only the close button closes it.
    void onTouchEnded(Touch* /*touch*/) override {}
};
