/*
 * Runs the server from the command line until a signal asks it to stop. The options give the table
 * folders and the save folder, the server is built from them, and its overlay folder is printed
 * for whoever started the program. The main thread then sleeps in sigwait, and returning from main
 * destroys the server.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "devserver/Server.h"

namespace {

std::filesystem::path defaultHome() {
    // An empty variable counts as unset. Without HOME either, the save goes below the working
    // directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "hero";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/hero";
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> data;
    std::string home = defaultHome();
    CLI::App app("Hero's development server. Prints the folder to put first in the game's search path, then serves.");
    app.add_option("--data", data, "A folder of tables; earlier ones win")->required()->type_name("DIR");
    app.add_option("--home", home, "Where the save is kept")->type_name("DIR");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop, signal);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    const devserver::Server server({.data = {data.begin(), data.end()}, .home = home});
    fmt::print("{}\n", server.overlayFolder().string());
    // Piped output is buffered, and main is about to block, so a reader would otherwise wait for
    // the folder in vain.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stop, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "devserver: %s\n", error.what());
    return EXIT_FAILURE;
}
