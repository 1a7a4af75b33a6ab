#pragma once

#include "engine/widgets/TextField.h"

namespace engine {

/// A one-line input on a background, anchored at its centre. A tap on it starts typing and a touch elsewhere ends it.
class EditBox : public Node {
public:
    /// The background, usually a NineSlice, is given the box's size; it may be null.
    static EditBox* create(Size size, Node* background);
    bool init(Size size, Node* background);

    const std::string& getText() const { return field_->getString(); }
    void setText(std::string_view text) { field_->setString(text); }
    void setPlaceholder(std::string_view placeholder) { field_->setPlaceholder(placeholder); }

    void setFont(std::string_view fontFile, float fontSize) { field_->setFont(fontFile, fontSize); }
    void setTextColor(Color color) { field_->setTextColor(color); }
    void setPlaceholderColor(Color color) { field_->setPlaceholderColor(color); }
    void setInputMode(InputMode mode) { field_->setInputMode(mode); }
    void setPassword(bool password) { field_->setPassword(password); }

    TextField* getField() const { return field_; }

    void setContentSize(Size size) override;

private:
    bool onTouchBegan(Touch* touch);

    RefPtr<Node> background_;
    RefPtr<TextField> field_;
};

}  // namespace engine
