/*
 * Turns a first quit signal into a flag that the program polls, and sets a deadline. The handler
 * records the signal and writes a byte to a pipe. A detached thread blocked on that pipe then
 * sleeps for the grace period and ends the process if it still runs.
 */
#include "engine/base/Quit.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> requested{0};
/// The signal handler wakes the watchdog through this pipe: a write is one of the few things a handler may do.
int wakeUp[2] = {-1, -1};

[[noreturn]] void endNow(int signal) {
    constexpr char kMessage[] = "hero: the game did not end when asked to, so it was ended at once\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    // Skips destructors and exit handlers, which must not run inside a signal handler. SIGTERM,
    // 15, gives status 143.
    _exit(128 + signal);
}

void onSignal(int signal) {
    if (requested.exchange(signal) != 0) endNow(signal);
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(wakeUp[1], &byte, 1);
}

void watch() {
    char byte = 0;
    while (read(wakeUp[0], &byte, 1) < 0 && errno == EINTR) {
    }
    std::this_thread::sleep_for(kQuitGrace);
    endNow(requested.load());
}

}  // namespace

void handleQuitSignals() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        // Without the pipe no handler is installed, so the signals keep their earlier effect.
        if (pipe(wakeUp) != 0) return;
        std::thread(watch).detach();
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : kSignals) sigaction(signal, &action, nullptr);
    });
}

bool quitRequested() {
    return requested.load(std::memory_order_relaxed) != 0;
}

}  // namespace engine
