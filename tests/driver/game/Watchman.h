#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace driver {

/// Notices what no journey should let pass: errors in the log, warnings of missing files, refused script calls,
/// placeholders and raw text keys.
/// It takes over the log.
class Watchman {
public:
    Watchman();
    ~Watchman();

    void inspectScreen();

    // Each gives what is new since its last call.
    std::vector<std::string> takeProblems();
    std::vector<std::string> takeLog();

private:
    void onLog(engine::log::Level level, std::string_view tag, std::string_view message);
    bool showsRawKey(const std::string& text) const;

    std::mutex mutex_;
    std::vector<std::string> problems_;
    std::vector<std::string> log_;
    std::set<std::string> missingKeys_;
};

}  // namespace driver
