#include "tests/driver/game/CrashReport.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace driver {

namespace {

constexpr int kFramesShown = 24;
constexpr unsigned kSecondsToReport = 5;

// Not safe in a signal handler, but the process is lost anyway, and the alarm ends it should this hang.
void printStack(int signal) {
    alarm(kSecondsToReport);
    void* frames[kFramesShown];
    const int count = backtrace(frames, kFramesShown);
    std::fprintf(stderr, "The game stopped (%s) in:\n", strsignal(signal));
    for (int i = 1; i < count; ++i) {
        Dl_info symbol{};
        if (!dladdr(frames[i], &symbol)) continue;
        if (symbol.dli_sname) {
            const char* name = abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr);
            std::fprintf(stderr, "    %.160s\n", name ? name : symbol.dli_sname);
        } else {
            const auto offset = static_cast<char*>(frames[i]) - static_cast<char*>(symbol.dli_fbase);
            std::fprintf(stderr, "    %s+0x%tx\n", basename(symbol.dli_fname), offset);
        }
    }
    raise(signal);
}

}  // namespace

void reportCrashes() {
    // A stack of its own lets the handler report endless recursion too.
    static char handlerStack[1 << 18];
    stack_t stack{};
    sigaltstack(nullptr, &stack);
    if (stack.ss_flags & SS_DISABLE) {
        stack = {.ss_sp = handlerStack, .ss_size = sizeof handlerStack};
        sigaltstack(&stack, nullptr);
    }

    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler != SIG_DFL) continue;  // A sanitizer's report is the better one.
        action.sa_handler = printStack;
        action.sa_flags = static_cast<int>(SA_ONSTACK | SA_RESETHAND);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace driver
