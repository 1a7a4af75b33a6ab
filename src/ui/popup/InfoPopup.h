#pragma once

#include "ui/popup/Dialog.h"

/// A titled dialog of 279 × 209 that shows up to three nodes, which the caller has placed. Each may be null.
class InfoPopup : public Dialog {
public:
    static InfoPopup* create(Node* label, bool hasConfirm, bool hasCancel, Node* secondLabel = nullptr,
                             Node* sprite = nullptr, const std::string& title = {});
    bool init(Node* label, bool hasConfirm, bool hasCancel, Node* secondLabel = nullptr, Node* sprite = nullptr,
              const std::string& title = {});
};
