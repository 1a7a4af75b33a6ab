#pragma once

#include "ui/popup/Popup.h"

class MCSprite;

/// What pulling a tower down gives back. Confirming asks the editor to do it.
class TowerRecyclePopup : public Popup {
public:
    static TowerRecyclePopup* create();
    bool init() { return true; }
    /// The tower's sprite.
    void setData(Ref* subject) override;

private:
    void recycle();

    WeakPtr<MCSprite> sprite_;
};
