/*
 * Keeps the pointer to the focused TextInput and tells both sides when it moves.
 */
#include "engine/platform/TextInput.h"

#include <utility>

namespace engine {
namespace {

TextInput* focused = nullptr;

}  // namespace

TextInput* TextInput::getFocused() {
    return focused;
}

TextInput::~TextInput() {
    if (hasFocus()) focused = nullptr;
}

void TextInput::takeFocus() {
    if (hasFocus()) return;
    if (TextInput* previous = std::exchange(focused, this)) previous->onFocusChanged(false);
    // The previous field's callback may itself have moved the focus, so it is checked again.
    if (hasFocus()) onFocusChanged(true);
}

void TextInput::releaseFocus() {
    if (!hasFocus()) return;
    focused = nullptr;
    onFocusChanged(false);
}

}  // namespace engine
