#pragma once

#include <string>
#include <string_view>

#include "engine/platform/TextInput.h"
#include "engine/scene/Node.h"
#include "engine/text/Alignment.h"

namespace engine {

class Label;

/// Which characters a field takes. Only kAny takes pasted line breaks; kEmail only asks a phone for another keyboard.
enum class InputMode { kAny = 0, kEmail = 1, kNumeric = 2, kSingleLine = 6 };

/// Text that can be typed into, with a caret and a placeholder, anchored at its centre. It wraps in its box and
/// scrolls to keep the caret in view. It takes no touches: its owner calls `takeFocus` and `releaseFocus`.
/// It gives up the focus on Enter, on Escape and when it leaves the stage.
class TextField : public Node, public TextInput {
public:
    static TextField* create(std::string_view placeholder, Size size, HAlign alignment, std::string_view fontFile,
                             float fontSize);
    bool init(std::string_view placeholder, Size size, HAlign alignment, std::string_view fontFile, float fontSize);

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    void setPlaceholder(std::string_view placeholder);

    void setFont(std::string_view fontFile, float fontSize);
    /// White at first.
    void setTextColor(Color color);
    /// Grey at first.
    void setPlaceholderColor(Color color);
    void setInputMode(InputMode mode) { mode_ = mode; }
    /// Shows a dot for each character.
    void setPassword(bool password);
    /// Without wrapping, the text is one line in the middle of the box; with it, it starts at the top.
    void setWrapping(bool wraps);

    void setContentSize(Size size) override;
    void onExit() override;

    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(Key key) override;
    Rect getInputRect() const override { return getWorldBoundingBox(); }

private:
    void onFocusChanged(bool focused) override;
    bool accepts(char32_t character) const;
    std::string shown(std::string_view text) const;
    Point caretPosition(std::string_view beforeCaret) const;
    void refresh();
    void placeText(std::string_view beforeCaret);

    RefPtr<Node> window_;
    RefPtr<Label> label_;
    RefPtr<Node> caret_;
    std::string text_;
    std::string placeholder_;
    std::string composition_;
    size_t cursor_ = 0;  // In bytes, always between two characters.
    Color textColor_;
    Color placeholderColor_ = color::kGray;
    InputMode mode_ = InputMode::kAny;
    bool password_ = false;
    bool wraps_ = true;
};

}  // namespace engine
