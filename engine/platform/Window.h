#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// Shows the director's scenes and feeds it the mouse, as a finger, and the keyboard. The picture keeps its shape when
/// the window is resized, between black bars. Only one window may be open at a time.
class Window {
public:
    struct Options {
        std::string title;
        /// Becomes the director's frame size, and the first size of the window.
        Size frameSize{640, 960};
        /// Scales the window, but not the frame size, to suit the desktop.
        bool fitDesktop = true;
        /// Draws exactly `frameSize` pixels into memory, and needs no display.
        bool offscreen = false;
    };

    /// Null when there is no display or no OpenGL ES 2; `error` then says why.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();

    /// Called when the window is minimised and when it is restored.
    std::function<void()> onBackground;
    std::function<void()> onForeground;

    /// Steps the director 60 times a second and draws, until the window is closed or the director ends.
    void run();

    /// Handles the waiting input; false once the user has asked to close. `run` calls this.
    bool pollEvents();
    /// Rasterises the director's scenes without stepping or showing them.
    void draw();
    /// Draws and shows the frame, as `run` does each frame, so that the driver finishes it.
    void show();
    /// Draws, and reads back the picture without the bars.
    Image capture();
    bool saveScreenshot(const std::string& pngPath) { return capture().savePng(pngPath); }
    /// Of the last `draw`.
    int getDrawCalls() const;

private:
    struct State;

    explicit Window(std::unique_ptr<State> state);
    void setMinimised(bool minimised);

    std::unique_ptr<State> state_;
};

}  // namespace engine
