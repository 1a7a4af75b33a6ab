/*
 * Runs the game as a process that a journey steers over a socket. serveJourney receives a request,
 * runs the probe it names and sends back the result or error, along with the problems and log
 * lines the watchman gathered. The probes act on one Game, which has to be launched before it can
 * be stepped. Time moves only by the step and advance_time probes, and frames wait for pending
 * answers, so that a journey does not depend on the speed of the machine.
 */
#include "tests/driver/game/Game.h"

#include <time.h>

#include <string>
#include <thread>
#include <vector>

#include "core/NetManager.h"
#include "desktop/Arguments.h"
#include "desktop/Host.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/services/Analytics.h"
#include "engine/services/Audio.h"
#include "engine/services/Http.h"
#include "engine/services/Settings.h"
#include "tests/driver/Channel.h"
#include "tests/driver/Probe.h"
#include "tests/driver/game/CrashReport.h"
#include "tests/driver/game/Screen.h"
#include "tests/driver/game/Watchman.h"

namespace driver {

namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr auto kReplyPatience = 30s;
// At 60 frames a second, the screen is inspected ten times per second of game time.
constexpr uint64_t kFramesBetweenInspections = 6;

/// The game, without a window, moving only when told to.
class Game {
public:
    void launch(const Json& options) {
        // Clock, random seed and frame size are set before the host exists, so that nothing in the
        // launch can depend on the real time or on chance.
        Clock::freeze(options.at("time"));
        Random::pin(options.at("seed"));
        Director::getInstance()->setFrameSize(desktop::parseFrameSize(options.at("size").get<std::string>()));

        const std::vector<std::string> data = options.at("data");
        host_.emplace(desktop::Host::Options{
            .account = options.at("account"),
            .ownAccounts = options.at("own_accounts"),
            .data = {data.begin(), data.end()},
            .home = options.at("home").get<std::string>(),
            // A journey opens no browser; its log tells which page would be shown.
            .openPage = [](const std::string& address) { log::info("host", "shows the web page {}", address); }});
        for (const auto& [key, value] : options.at("settings").items()) {
            // Settings are kept as strings. A JSON string is taken without its quotes, and other
            // values as their JSON text: 3 becomes "3" and true becomes "true".
            settings::setString(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
        // Both callbacks are in place before the launch, so that its first sounds and reports are
        // caught. They hold this object, so serveJourney has to remove them before the game is
        // destroyed.
        audio::setObserver([this](std::string_view file) { sounds.push_back(file); });
        analytics::setSink([this](const analytics::Record& record) {
            reports.push_back({{"kind", record.kind}, {"subject", record.subject}, {"fields", record.fields}});
        });
        host_->launch();
    }

    /// True when nothing is under way that would swallow a tap.
    bool step(int frames) {
        Director* director = Director::getInstance();
        for (int frame = 0; frame < frames; ++frame) {
            // Whatever the last frame asked for is answered before the clock moves on, so a reply
            // arrives in the same frame on each run.
            awaitAnswers();
            Clock::advance(kFrameSeconds);
            // Taken after the waiting, so that a frame's time covers only its step and its
            // drawing.
            const double began = threadSeconds();
            director->step();
            if (drawsEveryFrame) window().show();
            if (drawsEveryFrame) frameTimes.push_back((threadSeconds() - began) * 1000);
            // Counted over the director's total, not over this call, so a journey that steps one
            // frame at a time is inspected just as often.
            if (director->getTotalFrames() % kFramesBetweenInspections == 0) watchman.inspectScreen();
        }
        // Collects the answers to the last frame's requests, which would otherwise make the game
        // look unsettled below.
        awaitAnswers();
        return !director->isInTransition() && NetManager::sharedNetManager()->isSettled();
    }

    void saveScreenshot(const std::string& path) {
        if (!window().saveScreenshot(path)) throw std::runtime_error("cannot write " + path);
        watchman.inspectScreen();
    }

    /// Opened late because most frames are never drawn. Never closed: the leak checker would report what the graphics
    /// driver keeps, once that is unloaded.
    static Window& window() {
        static Window* window = nullptr;
        std::string error;
        const Size frameSize = Director::getInstance()->getFrameSize();
        // If opening fails, the pointer stays null: the caller gets the error, and the next call
        // tries again.
        if (!window) window = Window::open({.frameSize = frameSize, .offscreen = true}, error).release();
        if (!window) throw std::runtime_error(error);
        return *window;
    }

    // Before the launch there is no host, and value() throws, which the journey receives as an
    // error.
    desktop::Host& host() { return host_.value(); }

    Watchman watchman;
    Json sounds = Json::array();
    Json reports = Json::array();
    /// As a window would: every frame drawn, and the main thread's time of each, in milliseconds.
    bool drawsEveryFrame = false;
    Json frameTimes = Json::array();

private:
    // Processor time of the calling thread, so time spent waiting or given to other processes does
    // not count.
    static double threadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    /// Answers take no game time, however busy the machine is.
    static void awaitAnswers() {
        if (!NetManager::sharedNetManager()->waitForReplies(kReplyPatience)) {
            throw std::runtime_error("the server neither answers nor closes the connection");
        }
        while (http::transfersInFlight() > 0) std::this_thread::sleep_for(200us);
    }

    std::optional<desktop::Host> host_;
};

// The probes keep a reference to the game, so none may run after it is gone. Call this once per
// process, since a second probe of the same name throws.
void offerProbes(Game& game) {
    const auto command = [](const char* name, std::function<void(const Json&)> run) {
        // The Probe object may vanish at once; its constructor has moved the function into the
        // registry. An empty JSON value stands in for the result that a command does not have.
        Probe(name, [run = std::move(run)](const Json& arguments) {
            run(arguments);
            return Json();
        });
    };
    command("launch", [&game](const Json& options) { game.launch(options); });
    command("shot", [&game](const Json& arguments) { game.saveScreenshot(arguments.at("path")); });
    command("background", [&game](const Json&) { game.host().enterBackground(); });
    command("foreground", [&game](const Json&) { game.host().enterForeground(); });
    command("set_account", [&game](const Json& arguments) { game.host().setAccount(arguments.at("name")); });
    // Moves the clock without running a frame; the game notices at its next step.
    command("advance_time", [](const Json& arguments) { Clock::advance(arguments.at("seconds")); });
    Probe("step", [&game](const Json& arguments) -> Json { return game.step(arguments.at("frames")); });
    Probe("sounds", [&game](const Json&) { return game.sounds; });
    Probe("analytics", [&game](const Json&) { return game.reports; });
    command("draw_every_frame", [&game](const Json& arguments) {
        game.drawsEveryFrame = arguments.value("on", true);
        // Opens the window now, so that the cost of opening it does not count towards the first
        // measured frame.
        if (game.drawsEveryFrame) Game::window();
    });
    // Hands over the times and starts a new list, unlike sounds and analytics, which keep growing.
    Probe("frame_times", [&game](const Json&) { return std::exchange(game.frameTimes, Json::array()); });
    // How light the drawn picture is at a place of the design area, 0 to 255: the mean of its pixel's channels. With
    // `without`, the nodes of that class in view are left out of the picture, to tell what they do to the place.
    Probe("brightness", [](const Json& arguments) -> Json {
        std::vector<Node*> hidden;
        if (arguments.contains("without")) {
            for (const Sight& sight : lookAtScreen()) {
                if (className(*sight.node) == arguments["without"].get<std::string>()) hidden.push_back(sight.node);
            }
        }
        // The nodes are hidden only after the whole screen was looked at. That look skips
        // invisible nodes, so all of these were visible and showing them again restores the scene.
        for (Node* node : hidden) node->setVisible(false);
        const Image picture = Game::window().capture();
        for (Node* node : hidden) node->setVisible(true);

        const Director* director = Director::getInstance();
        const float pixelsPerPoint = director->getFrameSize().width / director->getWinSize().width;
        const Point world = toWorld({arguments.at("x").get<float>(), arguments.at("y").get<float>()});
        const int x = static_cast<int>(world.x * pixelsPerPoint);
        // World points count upwards from the bottom, picture rows downwards from the top. With
        // two pixels per point and a height of 480, a world y of 100 falls in row (480 - 100) × 2
        // = 760.
        const int y = static_cast<int>((director->getWinSize().height - world.y) * pixelsPerPoint);
        if (x < 0 || y < 0 || x >= picture.getWidth() || y >= picture.getHeight()) {
            throw std::runtime_error("the place lies outside the window");
        }
        const Color pixel = picture.at(x, y);
        return (pixel.r + pixel.g + pixel.b) / 3;
    });
}

}  // namespace

int serveJourney() {
    reportCrashes();
    Channel channel(kGameSocket);
    Game game;
    offerProbes(game);

    while (const std::optional<Json> request = channel.receive()) {
        Json answer;
        try {
            // A missing field, an unknown probe or a failing one ends only this request: the
            // exception becomes the answer's error and the loop goes on.
            answer["result"] = Probe::run(request->at("probe"), request->at("arguments"));
        } catch (const std::exception& error) {
            answer["error"] = error.what();
        }
        answer["problems"] = game.watchman.takeProblems();
        answer["log"] = game.watchman.takeLog();
        channel.send(answer);
    }
    // The callbacks point into the local game, which is destroyed on return.
    audio::setObserver({});
    analytics::setSink({});
    return EXIT_SUCCESS;
}

}  // namespace driver
