#pragma once

#include <string>

#include "ui/popup/Dialog.h"

/// Announces a newly unlocked feature on a card that turns over. A feature with a guide cannot be declined.
class FuncUnlockPopup : public Dialog {
public:
    /// The name chooses the text "function_name_NAME" and the picture "ui_function_NAME.png".
    static FuncUnlockPopup* create(const std::string& name);
    bool init(const std::string& name);
    ~FuncUnlockPopup() override;

private:
    void animdone();

    bool guided_ = false;
};
