#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's files. A name is looked up in the search paths, first to last; an absolute path stands for itself.
/// Main thread only, except for the functions that take a full path. Nothing here logs: callers know what is optional.
namespace engine::files {

/// Absolute folders, each ending in "/".
const std::vector<std::string>& searchPaths();
void setSearchPaths(const std::vector<std::string>& folders);
/// Puts a folder first; one that is already listed moves there.
void prependSearchPath(const std::string& folder);
/// Changes whenever the search paths are set or what they hold changes, after which a name may stand for another file
/// and a file for other bytes. Whoever remembers what a look-up found looks again once it has changed.
unsigned searchVersion();
/// Says that files in the search paths have been added, replaced or removed, as installing a package does.
void purge();

/// The folder for settings and downloads, ending in "/". Setting it creates it.
const std::string& writablePath();
void setWritablePath(const std::string& folder);

/// The full path of a file; empty when there is none. A name that climbs out with ".." is never found.
std::string find(std::string_view name);
bool exists(std::string_view name);
/// Every byte of a file.
std::optional<std::string> read(std::string_view name);

/// What the engine reads to draw, play or run: a frame of a wait for the disk, when it happens while a screen is shown.
enum class AssetKind { kPicture, kSheet, kSkeleton, kSound, kPropertyList, kScript, kTable };
/// Told of each such read, with the file's full path, on the thread that reads. Set it before any read can happen.
void setAssetReadObserver(std::function<void(AssetKind kind, std::string_view path)> observer);
/// For the readers of pictures, sheets, skeletons, sounds, property lists, scripts and tables.
void noteAssetRead(AssetKind kind, std::string_view path);

enum class Access { kEveryone, kOwnerOnly };

/// Replaces the file at a full path in one step, so that a kill leaves either the old content or the new.
bool write(const std::string& path, std::string_view bytes, Access access = Access::kEveryone);
/// Creates a folder and its parents. True when it exists afterwards.
bool createFolder(const std::string& path);
/// Deletes a file, or a folder with everything in it. True when it is gone afterwards.
bool remove(const std::string& path);

}  // namespace engine::files
