#pragma once

#include "engine/base/Geometry.h"

union SDL_Event;
struct SDL_Keysym;

namespace engine {

/// Turns the left mouse button into a finger, and sends the keyboard to the focused TextInput.
class Input {
public:
    /// `windowToWorld` takes the window system's coordinates to design points.
    void handle(const SDL_Event& event, const Transform& windowToWorld);
    /// Runs the input method for as long as something has the focus, and tells it where that is.
    void followFocus(const Transform& windowToWorld);
    /// For when the button's release will never be heard.
    void cancelTouch();

private:
    void press(Point location);
    void release(Point location);
    void pressKey(const SDL_Keysym& key) const;

    bool touching_ = false;
    bool composing_ = false;
    Rect inputRect_;
};

}  // namespace engine
