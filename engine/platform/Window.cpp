#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

#include "engine/base/Quit.h"
#include "engine/platform/Input.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Timer = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kStep{1'000'000'000 / 60};
/// A frame that is due within this long counts as due, so that jitter against a 60 Hz display skips no step.
constexpr std::chrono::nanoseconds kEarliness = kStep / 4;
/// After a longer stall the game loses time, in place of racing to catch up.
constexpr int kMaxStepsPerFrame = 6;
/// Leaves room for the title bar and the desktop's panels.
constexpr float kDesktopShare = 0.9f;
constexpr int kSmallestWidth = 160;

int toWhole(float pixels) {
    return std::max(static_cast<int>(std::lround(pixels)), 1);
}

Size scaledToFit(Size shape, Size room) {
    return shape * std::min(room.width / shape.width, room.height / shape.height);
}

/// The frame size, unless the desktop is too small for it or has room for half as much again.
Size firstSize(const Window::Options& options) {
    SDL_Rect desktop;
    if (options.offscreen || !options.fitDesktop || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return options.frameSize;
    const Size largest = scaledToFit(options.frameSize, Size(desktop.w, desktop.h) * kDesktopShare);
    const float growth = largest.height / options.frameSize.height;
    return growth < 1 || growth > 1.5f ? largest : options.frameSize;
}

/// Left to itself, SDL falls back on an invisible driver when there is no display, and the player sees nothing.
/// The SDL_VIDEODRIVER variable still overrules this choice for a visible window.
void chooseVideoDriver(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
}

}  // namespace

struct Window::State {
    ~State() {
        gpu.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    PixelSize drawableSize() const {
        PixelSize size;
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
        return size;
    }

    /// The largest centred part of the window that has the frame's shape.
    Gpu::Viewport viewport() const {
        const PixelSize room = drawableSize();
        const Size fitted = scaledToFit(frameSize, {room.width, room.height});
        const int width = toWhole(fitted.width);
        const int height = toWhole(fitted.height);
        return {(room.width - width) / 2, (room.height - height) / 2, width, height};
    }

    /// The mouse is reported from the top left, in units that a HiDPI screen makes larger than pixels.
    Transform windowToWorld() const {
        int width = 0;
        SDL_GetWindowSize(window, &width, nullptr);
        const PixelSize drawable = drawableSize();
        const Gpu::Viewport view = viewport();
        const float pixelsPerUnit = static_cast<float>(drawable.width) / static_cast<float>(std::max(width, 1));
        const float pointsPerPixel = winSize().width / static_cast<float>(view.width);
        const Point topLeft = Point(-view.x, drawable.height - view.y) * pointsPerPixel;
        const float scale = pixelsPerUnit * pointsPerPixel;
        return {scale, 0, 0, -scale, topLeft.x, topLeft.y};
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Size frameSize;
    std::optional<Gpu> gpu;
    Renderer renderer;
    Input input;
    bool minimised = false;
    bool offscreen = false;
};

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    const auto fail = [&error](std::string_view what, std::string_view why) {
        error = std::string(what) + ": " + std::string(why);
        return nullptr;
    };

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL would turn an interrupt into a close event, which a script that never ends would keep from `run`: the host
    // handles the signals itself (`handleQuitSignals`).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    chooseVideoDriver(options.offscreen);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("there is no display", SDL_GetError());

    auto state = std::make_unique<State>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Size size = firstSize(options);
    state->frameSize = options.frameSize;
    state->offscreen = options.offscreen;
    state->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, toWhole(size.width),
                         toWhole(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state->window) return fail("cannot open a window", SDL_GetError());
    state->context = SDL_GL_CreateContext(state->window);
    if (!state->context) return fail("OpenGL ES 2 is not available", SDL_GetError());

    if (!options.offscreen) SDL_SetWindowMinimumSize(state->window, kSmallestWidth, kSmallestWidth);
    SDL_GL_SetSwapInterval(1);
    state->gpu.emplace();
    Director::getInstance()->setFrameSize(options.frameSize);
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

Window::~Window() = default;

void Window::run() {
    Director* director = Director::getInstance();
    Timer::time_point nextStep = Timer::now();
    while (pollEvents() && !director->hasEnded()) {
        const Timer::time_point now = Timer::now();
        nextStep = std::max(nextStep, now - kStep * (kMaxStepsPerFrame - 1));
        for (; nextStep <= now + kEarliness && !director->hasEnded(); nextStep += kStep) director->step();

        if (!state_->minimised) show();
        std::this_thread::sleep_until(nextStep - kEarliness);
    }
}

bool Window::pollEvents() {
    SDL_Event event;
    if (quitRequested()) return false;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) {
            const Uint8 change = event.window.event;
            if (change == SDL_WINDOWEVENT_MINIMIZED) setMinimised(true);
            if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) setMinimised(false);
        } else {
            state_->input.handle(event, state_->windowToWorld());
        }
    }
    state_->input.followFocus(state_->windowToWorld());
    return true;
}

void Window::setMinimised(bool minimised) {
    if (std::exchange(state_->minimised, minimised) == minimised) return;
    state_->input.cancelTouch();
    if (const auto& callback = minimised ? onBackground : onForeground) callback();
}

void Window::draw() {
    const Gpu::Viewport viewport = state_->viewport();
    Renderer& renderer = state_->renderer;
    renderer.begin(winSize(), static_cast<float>(viewport.width) / winSize().width);
    Director::getInstance()->draw(renderer);
    state_->gpu->drawFrame(renderer, viewport);
}

void Window::show() {
    draw();
    SDL_GL_SwapWindow(state_->window);
    // No display paces an offscreen window: without waiting, the driver would queue frame after frame.
    if (state_->offscreen) state_->gpu->finish();
}

Image Window::capture() {
    draw();
    return state_->gpu->readPixels(state_->viewport());
}

int Window::getDrawCalls() const {
    return state_->gpu->getDrawCalls();
}

}  // namespace engine
