/*
 * Turns SDL events into touches for the EventDispatcher and into text, compositions and keys for
 * the focused TextInput. handle sorts the events; press, release and cancelTouch keep touching_
 * true from an accepted press to its end, so that moves and releases outside that span are
 * ignored. composing_ is set by the input method's unfinished text and holds back key presses
 * until the text is finished or the focus is gone. followFocus brings SDL's text input in line
 * with the focus and resets composing_ without it.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <utility>

#include "engine/events/EventDispatcher.h"
#include "engine/platform/TextInput.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

std::optional<TextInput::Key> editingKey(SDL_Keycode code) {
    using Key = TextInput::Key;
    switch (code) {
        case SDLK_BACKSPACE: return Key::kBackspace;
        case SDLK_DELETE: return Key::kDelete;
        case SDLK_LEFT: return Key::kLeft;
        case SDLK_RIGHT: return Key::kRight;
        case SDLK_HOME: return Key::kHome;
        case SDLK_END: return Key::kEnd;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::kEnter;
        case SDLK_TAB: return Key::kTab;
        case SDLK_ESCAPE: return Key::kEscape;
        default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    // KMOD_CTRL and KMOD_SHIFT cover the left and the right key.
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

void Input::handle(const SDL_Event& event, const Transform& windowToWorld) {
    TextInput* field = TextInput::getFocused();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                press(windowToWorld.apply(Point(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (touching_)
                EventDispatcher::getInstance()->touchMoved(windowToWorld.apply(Point(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                release(windowToWorld.apply(Point(event.button.x, event.button.y)));
            break;
        case SDL_TEXTEDITING:
            // Empty text means that the input method has ended its composition.
            composing_ = event.edit.text[0] != '\0';
            if (field) field->setComposition(event.edit.text);
            break;
        case SDL_TEXTINPUT:
            // The unfinished text goes before the final text comes in. The exchange stands first
            // so that the flag is cleared even without a field.
            if (std::exchange(composing_, false) && field) field->setComposition("");
            if (field) field->insertText(event.text.text);
            break;
        case SDL_KEYDOWN: pressKey(event.key.keysym); break;
        default: break;
    }
}

void Input::followFocus(const Transform& windowToWorld) {
    const TextInput* field = TextInput::getFocused();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        composing_ = false;
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();

    // SDL wants window coordinates, the field answers in world points.
    const Rect rect = windowToWorld.inverse().apply(field->getInputRect());
    // Stores the new rectangle and tells SDL only when it differs from the last.
    if (std::exchange(inputRect_, rect) == rect) return;
    SDL_Rect area{static_cast<int>(rect.minX()), static_cast<int>(rect.minY()), static_cast<int>(rect.size.width),
                  static_cast<int>(rect.size.height)};
    SDL_SetTextInputRect(&area);
}

void Input::cancelTouch() {
    if (std::exchange(touching_, false)) EventDispatcher::getInstance()->cancelTouches();
}

void Input::press(Point location) {
    // The black bars are not part of the screen.
    if (!Rect({}, winSize()).contains(location)) return;
    // If an earlier release got lost, that touch ends before the new one begins.
    cancelTouch();
    touching_ = true;
    EventDispatcher::getInstance()->touchBegan(location);
}

void Input::release(Point location) {
    if (std::exchange(touching_, false)) EventDispatcher::getInstance()->touchEnded(location);
}

void Input::pressKey(const SDL_Keysym& key) const {
    TextInput* field = TextInput::getFocused();
    // While it composes, the keys are the input method's.
    if (!field || composing_) return;
    if (isPaste(key)) {
        // SDL allocates this text; SDL_free has to release it.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        if (text) field->insertText(text.get());
    } else if (const auto editing = editingKey(key.sym)) {
        field->pressKey(*editing);
    }
}

}  // namespace engine
