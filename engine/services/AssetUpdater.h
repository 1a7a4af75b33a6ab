#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Brings a folder of downloaded assets up to date: asks for the newest version, downloads its zip package and
/// installs it whole or not at all. Packages hold scripts, so they are taken only from trusted addresses.
/// Downloads run beside the frame loop; once the updater is destroyed, no callback is called.
class AssetUpdater {
public:
    enum class Result { kUpToDate, kUpdated, kFailed };

    /// The setting that holds the installed version, as decimal text. A successful update stores the new one.
    static constexpr const char* kVersionKey = "current-version-code";
    /// The version that the folder held before the last package.
    static constexpr const char* kPreviousVersionKey = "previous-version-code";

    /// Puts back the folder as it was before the last package, and its version, for a package that turned out not to
    /// work; once only. Says so in the log. False when nothing is kept.
    static bool fallBack(const std::string& folder);

    /// The version address answers with a decimal number; one above the stored version means an update, and one below
    /// it becomes the stored version, so that no page can hold back the later ones.
    AssetUpdater(std::string packageUrl, std::string versionUrl, std::string folder);
    ~AssetUpdater();
    AssetUpdater(const AssetUpdater&) = delete;
    AssetUpdater& operator=(const AssetUpdater&) = delete;

    /// `onFinished` is called exactly once, in a later frame, and may destroy the updater. Whatever the result, the
    /// folder is then first in the search paths. A failure is logged as a warning.
    void start(std::function<void(int percent)> onProgress, std::function<void(Result)> onFinished);

private:
    struct Job;
    std::shared_ptr<Job> job_;
};

}  // namespace engine
