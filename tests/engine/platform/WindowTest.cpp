/*
 * Feeds made-up SDL events to the shared window and checks what reaches the scene's touch listener
 * and the focused text field. The fixture turns each touch into a line such as "began 10 460", and
 * Field does the same for text, so one list proves both the content and the order of the calls.
 * Each event is polled as soon as it is pushed, so its effects can be checked on the next line.
 */
#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/TextInput.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "tests/support/PixelTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Writes down what it is sent.
class Field : public TextInput {
public:
    void insertText(std::string_view text) override { heard.push_back(fmt::format("text {}", text)); }
    void setComposition(std::string_view text) override { heard.push_back(fmt::format("composing {}", text)); }
    void pressKey(Key key) override { heard.emplace_back(key == Key::kBackspace ? "backspace" : "key"); }
    Rect getInputRect() const override { return {}; }
    void onFocusChanged(bool focused) override { heard.emplace_back(focused ? "focused" : "left"); }

    std::vector<std::string> heard;
};

class WindowTest : public PixelTest {
protected:
    WindowTest() {
        // Events left from before are used up first, so that they can't reach the listener added
        // below.
        window().pollEvents();
        const auto note = [this](const char* what) {
            return [this, what](Touch* touch) {
                touches_.push_back(fmt::format("{} {} {}", what, touch->getLocation().x, touch->getLocation().y));
                return true;
            };
        };
        scene()->listenToTouches(
            {.began = note("began"), .moved = note("moved"), .ended = note("ended"), .cancelled = note("cancelled")});
    }

    ~WindowTest() override {
        // The window outlives the fixture, and callbacks set by a test capture the fixture, so
        // they must go when it does.
        resize(640, 960);
        window().onBackground = window().onForeground = nullptr;
    }

    static void send(SDL_Event event) {
        SDL_PushEvent(&event);
        window().pollEvents();
    }
    static void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    static void move(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void key(SDL_Keycode code, Uint16 modifiers = 0) {
        send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}});
    }
    static void change(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    static void resize(int width, int height) { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height); }

    std::vector<std::string> touches_;
};

TEST_F(WindowTest, KeepsTheShapeOfThePictureAndMapsTheMouseToIt) {
    resize(640, 480);
    stage(LayerColor::create(color::kRed));
    const Image& picture = render();
    EXPECT_EQ(picture.getSize(), (PixelSize{320, 480}));
    EXPECT_EQ(picture.at(0, 0), color::kRed);
    EXPECT_EQ(picture.at(319, 479), color::kRed);

    move(200, 200);
    button(SDL_MOUSEBUTTONDOWN, 100, 100);
    button(SDL_MOUSEBUTTONUP, 200, 100);
    button(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_RIGHT);
    EXPECT_THAT(touches_, ElementsAre()) << "hovering, the bars and other buttons are not touches";

    // The 320 by 480 picture sits in the middle of a window 640 wide, with a bar of 160 at each
    // side. So mouse x 170 becomes 10, and y 20, counted from the top, becomes 480 - 20 = 460. A
    // touch begun in the picture is followed into the bar, where x 100 gives -60.
    button(SDL_MOUSEBUTTONDOWN, 170, 20);
    move(180, 40);
    button(SDL_MOUSEBUTTONUP, 100, 40);
    EXPECT_THAT(touches_, ElementsAre("began 10 460", "moved 20 440", "ended -60 440"));
}

TEST_F(WindowTest, MinimisingCancelsTheTouchAndIsReportedOnce) {
    window().onBackground = [this] { touches_.emplace_back("background"); };
    window().onForeground = [this] { touches_.emplace_back("foreground"); };
    change(SDL_WINDOWEVENT_RESTORED);
    // Two pixels make a point here, so x 20 and y 960 - 940 = 20 both become 10. The restore
    // before this and the second minimise must go unreported.
    button(SDL_MOUSEBUTTONDOWN, 20, 940);
    change(SDL_WINDOWEVENT_MINIMIZED);
    change(SDL_WINDOWEVENT_MINIMIZED);
    change(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(touches_, ElementsAre("began 10 10", "cancelled 10 10", "background", "foreground"));
}

TEST_F(WindowTest, TypingComposingAndPastingGoToTheFocusedField) {
    Field first;
    auto second = std::make_unique<Field>();
    first.takeFocus();
    key(SDLK_BACKSPACE);
    send({.edit = {.type = SDL_TEXTEDITING, .text = {'n', 'i'}}});
    key(SDLK_BACKSPACE);
    send({.text = {.type = SDL_TEXTINPUT, .text = {'N'}}});
    SDL_SetClipboardText("Ada");
    key(SDLK_v, KMOD_LCTRL);
    second->takeFocus();
    key(SDLK_BACKSPACE);
    // The second backspace falls within the composition and must not reach the field as a key.
    // Committed text first empties the composition, hence the line with nothing after "composing".
    EXPECT_THAT(first.heard,
                ElementsAre("focused", "backspace", "composing ni", "composing ", "text N", "text Ada", "left"));
    EXPECT_THAT(second->heard, ElementsAre("focused", "backspace"));

    second.reset();
    // Destroying the focused field must clear the focus, or this key would go to a dead object.
    key(SDLK_BACKSPACE);
    EXPECT_EQ(TextInput::getFocused(), nullptr);
}

TEST_F(WindowTest, RunsSixtyStepsASecondUntilTheDirectorEnds) {
    scene()->scheduleOnce(
        "end", [] { Director::getInstance()->end(); }, 0.25f);
    const auto start = std::chrono::steady_clock::now();
    window().run();
    // The end is due after 0.25 seconds, or 15 steps at sixty a second. The bound leaves 30
    // milliseconds of slack, yet fails a loop that doesn't wait between steps.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(220));
}

}  // namespace
