/*
 * Turns names into full paths by trying a list of folders in order, and reads, replaces and
 * deletes files. The folders and a version counter live in one shared state without a lock. Each
 * folder is stored absolute and ending in a slash, so joining it to a name is plain concatenation.
 * Reading and existence checks go through the same look-up, while writing, creating and deleting
 * take the path as given.
 */
#include "engine/services/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

namespace engine::files {

namespace {

namespace fs = std::filesystem;

// Normalises by text alone, without resolving links: "/a/b/../c" becomes "/a/c/", and an empty
// path becomes the current folder.
std::string asFolder(const std::string& path) {
    std::error_code error;
    const std::string folder = fs::absolute(path.empty() ? "." : path, error).lexically_normal().string();
    return folder.ends_with('/') ? folder : folder + '/';
}

struct State {
    std::vector<std::string> searchPaths;
    unsigned searchVersion = 0;
    std::string writablePath = asFolder({});
};

State& state() {
    static State instance;
    return instance;
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The added slashes let one search match ".." at the start, middle or end, yet leave a name such
// as "a..b" alone.
bool climbsOut(std::string_view name) {
    return ("/" + std::string(name) + "/").find("/../") != std::string::npos;
}

// A single call may take only part of the bytes or be interrupted by a signal, so it goes on with
// the rest until none is left.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

const std::vector<std::string>& searchPaths() {
    return state().searchPaths;
}

void setSearchPaths(const std::vector<std::string>& folders) {
    std::vector<std::string> paths(folders.size());
    std::transform(folders.begin(), folders.end(), paths.begin(), asFolder);
    state().searchPaths = std::move(paths);
    ++state().searchVersion;
}

void prependSearchPath(const std::string& folder) {
    auto& paths = state().searchPaths;
    const std::string path = asFolder(folder);
    // Normalised first, so "res" and "./res/" count as the same folder and are not listed twice.
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    ++state().searchVersion;
}

unsigned searchVersion() {
    return state().searchVersion;
}

void purge() {
    ++state().searchVersion;
}

const std::string& writablePath() {
    return state().writablePath;
}

void setWritablePath(const std::string& folder) {
    state().writablePath = asFolder(folder);
    createFolder(state().writablePath);
}

std::string find(std::string_view name) {
    // The system's calls stop at a zero byte, so such a name would open a different file from the
    // one asked for.
    if (name.empty() || name.find('\0') != std::string_view::npos) return {};
    if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : std::string();
    if (climbsOut(name)) return {};
    for (const std::string& folder : searchPaths()) {
        std::string path = folder + std::string(name);
        if (isFile(path)) return path;
    }
    return {};
}

bool exists(std::string_view name) {
    return !find(name).empty();
}

std::optional<std::string> read(std::string_view name) {
    // A missing file gives an empty path, which fails to open and makes tellg return -1. An empty
    // file has size 0 and gives an empty text, not nothing.
    std::ifstream file(find(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;

    std::string bytes(static_cast<size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes, Access access) {
    constexpr mode_t kReadableByAll = 0644;

    // The draft is created for its owner only, so a secret is never open to others even for a moment.
    std::string draft = path + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;

    bool written = access == Access::kOwnerOnly || fchmod(descriptor, kReadableByAll) == 0;
    // The bytes must reach the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    written = written && writeAll(descriptor, bytes) && fsync(descriptor) == 0;
    // Closing comes first in the condition, so the descriptor is released even when writing
    // failed.
    written = close(descriptor) == 0 && written;
    if (written && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

bool createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Asks for the end state, since create_directories also returns false for a folder that was
    // already there.
    return fs::is_directory(path, error);
}

bool remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

namespace {
std::function<void(AssetKind, std::string_view)> assetReadObserver;
}  // namespace

void setAssetReadObserver(std::function<void(AssetKind, std::string_view)> observer) {
    assetReadObserver = std::move(observer);
}

void noteAssetRead(AssetKind kind, std::string_view path) {
    if (assetReadObserver) assetReadObserver(kind, path);
}

}  // namespace engine::files
