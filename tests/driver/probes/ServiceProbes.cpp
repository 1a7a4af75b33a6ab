// What the game keeps beside its screens.

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <mutex>

#include "engine/events/EventDispatcher.h"
#include "engine/lua/Api.h"
#include "engine/lua/Limits.h"
#include "engine/lua/State.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/bag/Gear.h"
#include "model/bag/GearManager.h"
#include "model/progress/StageRecord.h"
#include "model/progress/StageRecordManager.h"
#include "model/social/Friend.h"
#include "model/social/FriendManager.h"
#include "model/social/Mail.h"
#include "model/social/MailManager.h"
#include "model/units/UnitModel.h"
#include "tests/driver/Probe.h"

#if defined(__SANITIZE_ADDRESS__)
#define HERO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HERO_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef HERO_ADDRESS_SANITIZER
// The sanitizer's runtime answers this; not every compiler ships the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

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
// the battle's result popup counts them up frame by frame. The uid is empty while no account is loaded, as after a
// sign-out, when the game holds none.
const Probe kPlayer("player", [](const Json&) -> Json {
    const Player* player = Player::getInstance();
    const bool loaded = player->getEnergy() >= 0;
    return {{"uid", loaded ? player->getUid() : std::string()},
            {"gold", player->getGold()},
            {"diamonds", player->getCrystal()},
            {"honor", player->getHonor()},
            {"wood", player->getWood()},
            {"stone", player->getStone()}};
});

// The units and the gear that the game holds, as [id, mid, level] and for gear the wearer too; null for a list that is
// not loaded or is marked to be loaded again before it is shown. The mailbox, the friends and the stage records too.
const Probe kHoldings("holdings", [](const Json&) -> Json {
    const Player* player = Player::getInstance();
    const auto units = [](Array* list, bool dirty) -> Json {
        if (!list || dirty) return nullptr;
        Json held = Json::array();
        for (Ref* each : *list) {
            const auto* unit = static_cast<const UnitModel*>(each);
            held.push_back({unit->getId(), unit->getMid(), unit->getLevel()});
        }
        return held;
    };
    Json gear = nullptr;
    if (Array* pieces = GearManager::getInstance()->cachedGears()) {
        gear = Json::array();
        for (Ref* each : *pieces) {
            const auto* piece = static_cast<const Gear*>(each);
            gear.push_back({piece->getId(), piece->getMid(), piece->getLevel(), piece->getHeroId()});
        }
    }
    // Each list as the game took it, read without asking the server: mail as [id, attachment state], friends and
    // requests as [uid], and the stages with stars as [type, chapter, stage, stars].
    const auto records = [](Array* list, const auto& fields) -> Json {
        if (!list) return nullptr;
        Json held = Json::array();
        for (Ref* each : *list) held.push_back(fields(*each));
        return held;
    };
    const auto mail = [](const Ref& each) {
        const auto& letter = static_cast<const Mail&>(each);
        return Json{letter.getId(), letter.getAttachmentState()};
    };
    const auto uid = [](const Ref& each) { return Json{static_cast<const Friend&>(each).getUID()}; };
    Json stages = Json::array();
    for (const auto& [key, record] : StageRecordManager::getInstance()->records()) {
        if (record->getStar() > 0) {
            stages.push_back({record->getDungeonType(), record->getChapter(), record->getStage(), record->getStar()});
        }
    }
    FriendManager* friends = FriendManager::getInstance();
    return {{"heroes", units(player->getHeros(), player->getHeroDirty())},
            {"soldiers", units(player->getSoldiers(), player->getSoldierDirty())},
            {"gears", gear},
            {"mails", records(MailManager::getInstance()->cachedMails(), mail)},
            {"friends", records(friends->cachedFriends(), uid)},
            {"requests", records(friends->cachedFriendRequests(), uid)},
            {"stages", stages}};
});

// The bytes that live allocations hold. Unlike the resident size, this does not move with how the allocator keeps
// freed pages, how its arenas are cut up among threads, or what the machine's other work leaves in memory. Under
// AddressSanitizer its own allocator answers, and memory in its quarantine of freed blocks counts as freed.
size_t heapInUse() {
#ifdef HERO_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;  // Blocks handed out from the arenas, and those mapped on their own.
#endif
}

// The memory that the process holds now and has held at most, the heap in use and the scripts' share of it, in
// megabytes. With `collect`, the scripts' garbage goes first, so that two readings differ by what is still held.
const Probe kMemory("memory", [](const Json& arguments) -> Json {
    if (arguments.is_object() && arguments.value("collect", false)) lua_gc(lua::state(), LUA_GCCOLLECT, 0);
    constexpr double kMegabyte = 1024.0 * 1024.0;
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;  // The second field is the resident size.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {{"resident_mb", static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte},
            {"peak_mb", static_cast<double>(usage.ru_maxrss) * 1024.0 / kMegabyte},
            {"heap_mb", static_cast<double>(heapInUse()) / kMegabyte},
            {"script_mb", static_cast<double>(lua::bytesInUse()) / kMegabyte}};
});

// The pictures, sheets, skeletons and sounds read from disk since the last look, as "kind path", in the order read.
// Worker threads read too. The record starts at the first look, which gives nothing: a journey that never looks
// keeps no list that grows with every screen it opens.
class AssetReads {
public:
    AssetReads() {
        files::setAssetReadObserver([this](files::AssetKind kind, std::string_view path) {
            static constexpr std::array<const char*, 7> kKinds{"picture",       "sheet",  "skeleton", "sound",
                                                               "property list", "script", "table"};
            const std::scoped_lock lock(mutex_);
            if (watched_) reads_.push_back(fmt::format("{} {}", kKinds.at(static_cast<size_t>(kind)), path));
        });
    }

    Json take() {
        const std::scoped_lock lock(mutex_);
        watched_ = true;
        return std::exchange(reads_, Json::array());
    }

private:
    std::mutex mutex_;
    bool watched_ = false;
    Json reads_ = Json::array();
};

AssetReads assetReads;

const Probe kFileReads("file_reads", [](const Json&) { return assetReads.take(); });

const Probe kTransition("in_transition", [](const Json&) -> Json { return Director::getInstance()->isInTransition(); });

}  // namespace
}  // namespace driver
