#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

/// A box of fixed size with wrapped text, optionally on a dark translucent background.
class TextArea : public Sprite {
public:
    static TextArea* create(Size size, float fontSize, const std::string& font, Color color, bool withBackground);
    TextArea(Size size, float fontSize, const std::string& font, Color color, bool withBackground);

    /// Wrapped inside the box.
    void setString(const std::string& text);
    Label* getLabel() const { return label_; }
    void setBackgroundColor(Color color);
    /// Runs the action on the text and on the background, so that fades reach both; not on the box itself.
    Action* runAction(Action* action);

private:
    RefPtr<Label> label_;
    RefPtr<Node> background_;
};
