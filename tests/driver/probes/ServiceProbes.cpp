// What the game keeps beside its screens.

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <mutex>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "model/Player.h"
#include "tests/driver/Probe.h"

namespace driver {
namespace {

using namespace engine;

const Probe kSetting("setting", [](const Json& arguments) {
    const std::string key = arguments.at("key");
    return settings::contains(key) ? Json(settings::getString(key)) : Json();
});

const Probe kMusic("music", [](const Json&) -> Json { return audio::currentMusic(); });

// For leak checks: equal before and after a round trip through a screen.
const Probe kCounts("counts", [](const Json&) -> Json {
    return {{"objects", Ref::liveCount()},
            {"listeners", EventDispatcher::getInstance()->getListenerCount()},
            {"timers", Scheduler::getInstance()->getTimerCount()}};
});

// What the game believes of the account's resources, under the server's names. Level and experience are left out:
// the battle's result popup counts them up frame by frame.
const Probe kPlayer("player", [](const Json&) -> Json {
    const Player* player = Player::getInstance();
    return {{"uid", player->getUid()},     {"gold", player->getGold()}, {"diamonds", player->getCrystal()},
            {"honor", player->getHonor()}, {"wood", player->getWood()}, {"stone", player->getStone()}};
});

// The memory that the process holds now and has held at most, in megabytes.
const Probe kMemory("memory", [](const Json&) -> Json {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;  // The second field is the resident size.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {{"resident_mb", static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte},
            {"peak_mb", static_cast<double>(usage.ru_maxrss) * 1024.0 / kMegabyte}};
});

// The pictures, sheets, skeletons and sounds read from disk since the last look, as "kind path", in the order read.
// Worker threads read too.
class AssetReads {
public:
    AssetReads() {
        files::setAssetReadObserver([this](files::AssetKind kind, std::string_view path) {
            static constexpr std::array<const char*, 4> kKinds{"picture", "sheet", "skeleton", "sound"};
            const std::scoped_lock lock(mutex_);
            reads_.push_back(fmt::format("{} {}", kKinds.at(static_cast<size_t>(kind)), path));
        });
    }

    Json take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(reads_, Json::array());
    }

private:
    std::mutex mutex_;
    Json reads_ = Json::array();
};

AssetReads assetReads;

const Probe kFileReads("file_reads", [](const Json&) { return assetReads.take(); });

const Probe kTransition("in_transition", [](const Json&) -> Json { return Director::getInstance()->isInTransition(); });

}  // namespace
}  // namespace driver
