/*
 * Passes log lines to one process-wide sink, or to standard error when none is set, under a mutex
 * that setSink and write share.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

struct Output {
    // Recursive, because write calls the sink with the lock held and a sink may itself log.
    std::recursive_mutex mutex;
    Sink sink;
};

// Never destroyed, so that destructors can still log at exit.
Output& output() {
    static auto* instance = new Output;
    return *instance;
}

}  // namespace

void setSink(Sink sink) {
    const std::scoped_lock lock(output().mutex);
    output().sink = std::move(sink);
}

void write(Level level, std::string_view tag, std::string_view message) {
    const std::scoped_lock lock(output().mutex);
    if (output().sink) {
        output().sink(level, tag, message);
    } else if (level != Level::kInfo) {
        fmt::print(stderr, "[{}] {}\n", tag, message);
    }
}

}  // namespace engine::log
