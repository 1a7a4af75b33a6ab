#pragma once

#include <functional>

#include "ui/popup/Dialog.h"

/// Lets the player pick star grades, to select many units at once. In its masks, bit n stands for n stars.
class QuickSelectUnitPopup : public Dialog {
public:
    static constexpr int kHighestStar = 4;

    static QuickSelectUnitPopup* create(int chosenMask, int availableMask);
    bool init(int chosenMask, int availableMask);

    void callConfirmHandler() override;

    /// Is given the chosen mask as the popup disappears, unless it was cancelled.
    std::function<void(int)> confirmHandler;

private:
    PopupManager* defaultQueue() const override;
    void onSelectStar(Node* button);
    void updateSelectBtnState();

    int chosen_ = 0;
    int available_ = 0;
};
