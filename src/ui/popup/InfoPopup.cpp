/*
 * Stacks a titled frame, the caller's nodes and a button row into one dialog. The nodes keep the
 * places they came with, since nothing here moves them.
 */
#include "ui/popup/InfoPopup.h"

InfoPopup* InfoPopup::create(Node* label, bool hasConfirm, bool hasCancel, Node* secondLabel, Node* sprite,
                             const std::string& title) {
    return make<InfoPopup>(label, hasConfirm, hasCancel, secondLabel, sprite, title);
}

bool InfoPopup::init(Node* label, bool hasConfirm, bool hasCancel, Node* secondLabel, Node* sprite,
                     const std::string& title) {
    addTitledFrame(title);
    for (Node* part : {label, secondLabel, sprite}) addChild(part);
    addButtonRow(kTitledFrameSize.width, hasConfirm, hasCancel);
    return true;
}
