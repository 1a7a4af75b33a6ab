#include "engine/services/AssetUpdater.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/MainThread.h"
#include "engine/services/Package.h"
#include "engine/services/Settings.h"

namespace engine {

namespace {

// The start of the game waits for the version, so an unreachable server must not take long to give up on.
constexpr int kVersionTimeoutSeconds = 5;
constexpr size_t kMaxPackageBytes = size_t{256} << 20;

/// The version that a page names: a plain decimal number, blanks around it aside, small enough for the setting that
/// keeps it. Anything else would be stored as some other number and hold back every later package.
std::optional<int> readVersion(std::string_view page) {
    constexpr std::string_view kBlanks = " \t\r\n";
    page.remove_prefix(std::min(page.find_first_not_of(kBlanks), page.size()));
    page.remove_suffix(page.size() - (page.find_last_not_of(kBlanks) + 1));
    if (page.empty() || !std::ranges::all_of(page, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int version = 0;
    if (std::from_chars(page.data(), page.data() + page.size(), version).ec != std::errc()) return std::nullopt;
    return version;
}

}  // namespace

/// Answers reach the job through weak pointers, so that they are dropped once the updater is gone.
struct AssetUpdater::Job : std::enable_shared_from_this<Job> {
    std::string packageUrl;
    std::string versionUrl;
    std::string folder;
    std::function<void(int)> onProgress;
    std::function<void(Result)> onFinished;
    int newestVersion = 0;

    template <class Argument>
    std::function<void(Argument)> whileAlive(void (Job::*step)(Argument)) {
        return [weak = weak_from_this(), step](Argument argument) {
            if (const auto job = weak.lock()) (job.get()->*step)(argument);
        };
    }

    void askVersion() {
        http::get(http::Request{.url = versionUrl, .timeoutSeconds = kVersionTimeoutSeconds, .trustedOnly = true},
                  whileAlive(&Job::onVersion));
    }

    void onVersion(const http::Response& response) {
        if (!response.succeeded) return fail(response);
        const std::optional<int> version = readVersion(response.body);
        if (!version) {
            log::warning("assets", "cannot update: the version page names no version");
            return finish(Result::kFailed);
        }
        newestVersion = *version;
        // The server offers no less than it did before, so a stored version above its page came from a wrong page
        // (or one the server has taken back). It comes down to the page's, or no later package would ever be taken.
        const int stored = settings::getInteger(kVersionKey);
        if (newestVersion < stored) {
            log::info("assets", "the stored version {} is above the server's {}; it follows the server", stored,
                      newestVersion);
            settings::setInteger(kVersionKey, newestVersion);
        }
        if (newestVersion <= stored) return finish(Result::kUpToDate);
        http::get(http::Request{.url = packageUrl,
                                .maxBytes = kMaxPackageBytes,
                                .trustedOnly = true,
                                .onProgress = whileAlive(&Job::report)},
                  whileAlive(&Job::onPackage));
    }

    void report(int percent) {
        if (onProgress) onProgress(percent);
    }

    void onPackage(const http::Response& response) {
        if (!response.succeeded) return fail(response);
        // Unpacking holds up a frame, so the last progress is shown first.
        main_thread::post([install = whileAlive(&Job::install), zip = response.body] { install(zip); });
    }

    void install(const std::string& zip) {
        if (!installPackage(zip, folder)) return finish(Result::kFailed);
        settings::setInteger(kPreviousVersionKey, settings::getInteger(kVersionKey));
        settings::setInteger(kVersionKey, newestVersion);
        finish(Result::kUpdated);
    }

    void fail(const http::Response& response) {
        log::warning("assets", "cannot update: {}", response.error);
        finish(Result::kFailed);
    }

    void finish(Result result) {
        files::prependSearchPath(folder);
        if (onFinished) std::exchange(onFinished, nullptr)(result);
    }
};

AssetUpdater::AssetUpdater(std::string packageUrl, std::string versionUrl, std::string folder)
    : job_(std::make_shared<Job>()) {
    job_->packageUrl = std::move(packageUrl);
    job_->versionUrl = std::move(versionUrl);
    job_->folder = std::move(folder);
}

AssetUpdater::~AssetUpdater() = default;

bool AssetUpdater::fallBack(const std::string& folder) {
    const int failed = settings::getInteger(kVersionKey);
    if (!restorePreviousPackage(folder)) {
        log::warning("assets", "the asset package {} does not work, and there is no earlier one to go back to", failed);
        return false;
    }
    const int previous = settings::getInteger(kPreviousVersionKey);
    settings::setInteger(kVersionKey, previous);
    log::warning("assets", "the asset package {} does not work: back to what was there before it, version {}", failed,
                 previous);
    return true;
}

void AssetUpdater::start(std::function<void(int)> onProgress, std::function<void(Result)> onFinished) {
    job_->onProgress = std::move(onProgress);
    job_->onFinished = std::move(onFinished);
    job_->askVersion();
}

}  // namespace engine
