#pragma once

#include "ui/popup/Dialog.h"

/// A titled dialog of 279 × 209 with one node, often a ContentNode, in its middle.
class MessagePopup : public Dialog {
public:
    static MessagePopup* create(Node* content, const std::string& title, bool hasConfirm, bool hasCancel);
    bool init(Node* content, const std::string& title, bool hasConfirm, bool hasCancel);
};
