#include "engine/lua/Loader.h"

#include <sys/stat.h>

#include <optional>
#include <unordered_map>

#include "engine/lua/Api.h"
#include "engine/services/Files.h"

namespace engine::lua {
namespace {

struct Version {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t seconds = 0;
    long nanoseconds = 0;

    bool operator==(const Version&) const = default;
};

struct Compiled {
    Version version;
    int chunk = LUA_NOREF;
    /// The search version at which `version` was probed; the file is probed again once that has changed.
    unsigned probedAt = 0;
};

/// Of the file that the search paths give. One probe both finds and dates it.
std::optional<Version> versionOf(const std::string& file) {
    for (const std::string& folder : files::searchPaths()) {
        struct stat status {};
        if (stat((folder + file).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        return Version{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    }
    return std::nullopt;
}

bool cannotRead(lua_State* L, const std::string& file) {
    lua_pushfstring(L, "cannot read the script %s", file.c_str());
    return false;
}

}  // namespace

bool loadText(lua_State* L, std::string_view source, const std::string& chunkName) {
    return luaL_loadbufferx(L, source.data(), source.size(), chunkName.c_str(), "t") == 0;
}

bool loadFile(lua_State* L, const std::string& file) {
    static std::unordered_map<std::string, Compiled> cache;

    // Probing the search paths costs more than running a short script, so a file is probed again only once they, or
    // what they hold, have changed.
    const auto known = cache.find(file);
    if (known != cache.end() && known->second.probedAt == files::searchVersion()) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, known->second.chunk);
        return true;
    }

    const std::optional<Version> version = isScriptPath(file) ? versionOf(file) : std::nullopt;
    if (!version) return cannotRead(L, file);

    Compiled& compiled = cache[file];
    if (compiled.chunk == LUA_NOREF || compiled.version != *version) {
        const std::optional<std::string> source = files::read(file);
        files::noteAssetRead(files::AssetKind::kScript, files::find(file));
        if (!source) return cannotRead(L, file);
        if (!loadText(L, *source, "@" + file)) return false;
        luaL_unref(L, LUA_REGISTRYINDEX, compiled.chunk);
        compiled = {*version, luaL_ref(L, LUA_REGISTRYINDEX)};
    }
    compiled.probedAt = files::searchVersion();
    lua_rawgeti(L, LUA_REGISTRYINDEX, compiled.chunk);
    return true;
}

bool isScriptPath(std::string_view file) {
    return !file.empty() && !file.starts_with('/') && file.find("..") == std::string_view::npos &&
           file.find('\0') == std::string_view::npos;
}

}  // namespace engine::lua
