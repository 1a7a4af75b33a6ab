#pragma once

#include "ui/popup/Dialog.h"

/// A dialog whose box, 276 points wide, grows with its text. Subclasses pass an empty text and bring their own
/// contents.
class TextPopup : public Dialog {
public:
    static constexpr int kBackgroundTag = 13816788;

    static TextPopup* create(const std::string& text, bool hasConfirm, bool hasCancel);
    bool init(const std::string& text, bool hasConfirm, bool hasCancel);

protected:
    /// Resizes the box and centres it again.
    void setBoxSize(Size size);

    RefPtr<Node> background_;
};
