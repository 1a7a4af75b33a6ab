#pragma once

#include "ui/popup/Dialog.h"

/// The game's common question: a short text in a box of fixed size.
class NormalPopup : public Dialog {
public:
    static NormalPopup* create(const std::string& text, bool hasConfirm, bool hasCancel);
    /// Creates a dialog with both buttons and presents it.
    static NormalPopup* ask(const std::string& text, Handler onConfirmed);
    bool init(const std::string& text, bool hasConfirm, bool hasCancel);

    void onConfirm() override;
};
