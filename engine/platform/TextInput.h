#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// Something that can be typed into. At most one has the focus, and the window sends the keyboard to it.
class TextInput {
public:
    enum class Key { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter, kTab, kEscape };

    /// Null when nothing has the focus.
    static TextInput* getFocused();

    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    bool hasFocus() const { return getFocused() == this; }
    void takeFocus();
    /// Does nothing without the focus.
    void releaseFocus();

    /// Typed, pasted or finally composed UTF-8 text.
    virtual void insertText(std::string_view text) = 0;
    /// The input method's unfinished text, which replaces the previous one; empty when composing ends.
    virtual void setComposition(std::string_view text) = 0;
    virtual void pressKey(Key key) = 0;
    /// In world points; the input method shows its candidates next to it.
    virtual Rect getInputRect() const = 0;

protected:
    TextInput() = default;
    /// Gives up the focus without a call to `onFocusChanged`.
    virtual ~TextInput();

    virtual void onFocusChanged(bool focused) = 0;
};

}  // namespace engine
