/*
 * Centres one node on a fixed point of a titled frame and sets the button row at a height of its
 * own.
 */
#include "ui/popup/MessagePopup.h"

#include "ui/Build.h"

namespace {
// 139 is half the frame's width of 279, rounded down.
constexpr Point kContentCentre{139, 120};
constexpr float kRaisedButtonRowY = 45;
}  // namespace

MessagePopup* MessagePopup::create(Node* content, const std::string& title, bool hasConfirm, bool hasCancel) {
    return make<MessagePopup>(content, title, hasConfirm, hasCancel);
}

bool MessagePopup::init(Node* content, const std::string& title, bool hasConfirm, bool hasCancel) {
    addTitledFrame(title);
    ui::add(this, content, kContentCentre, anchor::kCenter);
    addButtonRow(kTitledFrameSize.width, hasConfirm, hasCancel, kRaisedButtonRowY);
    return true;
}
