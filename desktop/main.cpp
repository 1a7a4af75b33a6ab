/*
 * Turns the command line into host options and a frame size, then plays the game until the
 * window's loop returns. main collects plain strings, converts them once parsing has succeeded and
 * hands the result to play, which creates the host, opens the window, launches the game and runs
 * it. Failures after parsing travel as exceptions to main's catch block, which prints one line and
 * returns a failure code.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdio>
#include <cstdlib>

#include "desktop/Arguments.h"
#include "desktop/Host.h"
#include "engine/base/Quit.h"
#include "engine/platform/Window.h"

namespace {

void play(desktop::Host::Options options, engine::Size frameSize, bool fitDesktop) {
    engine::handleQuitSignals();
    // Declared first, so that the game lets go of its pictures while there still is a window.
    std::unique_ptr<engine::Window> window;
    // Created before the window is opened, so missing game data ends the program without a window
    // flashing up.
    desktop::Host host(std::move(options));

    std::string error;
    window = engine::Window::open({.title = "Hero", .frameSize = frameSize, .fitDesktop = fitDesktop}, error);
    if (!window) throw std::runtime_error(error);
    window->onBackground = [&host] { host.enterBackground(); };
    window->onForeground = [&host] { host.enterForeground(); };

    // Launching needs the director's frame size, so it comes after the window has been opened with
    // one.
    host.launch();
    window->run();
}

}  // namespace

// The try block spans the whole function. Its handler runs after main's locals are destroyed and
// can use only the exception.
int main(int argc, char** argv) try {
    desktop::Host::Options options{.account = "player"};
    std::vector<std::string> data;
    std::string home = desktop::defaultHome();
    std::string server;
    std::string size = "640x960";

    CLI::App app("Hero on the desktop. The mouse is the finger.", "hero");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("hero: ") + error.what() + " (try --help)\n";
    });
    app.add_option("--account", options.account, "Who signs in. A new name is a new player; \"veteran\" has everything")
        ->type_name("NAME")
        ->capture_default_str();
    app.add_flag("--own-accounts", options.ownAccounts, "Sign in with the game's own user names and passwords");
    app.add_option("--server", server, "Sign in and play on this server")->type_name("HOST:PORT");
    // One folder to each use: "--data a --data b" gives a, then b. An option bound to a vector
    // would otherwise also take the words that follow.
    app.add_option("--data", data, "A folder of game data; when repeated, earlier ones win")
        ->type_name("DIR")
        ->allow_extra_args(false);
    app.add_option("--home", home, "Where settings and downloads are kept")->type_name("DIR")->capture_default_str();
    // Kept because the size string holds its default when the option is absent and so cannot tell
    // whether the user gave one.
    const CLI::Option* sizeOption =
        app.add_option("--size", size, "The screen in pixels; without it, 2:3 fitted to the desktop")->type_name("WxH");
    // Returns from main here for --help as well as for a bad command line, with the exit code that
    // the parser chooses.
    CLI11_PARSE(app, argc, argv);

    options.home = home;
    // The overlay must come before the data folders, since earlier ones win: with a server and
    // "--data a" the list is the overlay, then a.
    if (!server.empty()) options.data.push_back(desktop::writeServerOverlay(server, home));
    // The default applies only when no folder was named, and it is relative to the program, not to
    // the current directory.
    if (data.empty()) data.push_back(desktop::programFolder() / "../../data");
    options.data.insert(options.data.end(), data.begin(), data.end());

    play(std::move(options), desktop::parseFrameSize(size), sizeOption->empty());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "hero: %s\n", error.what());
    return EXIT_FAILURE;
}
