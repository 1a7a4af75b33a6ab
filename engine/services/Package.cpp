/*
 * Installs a zip archive over a folder by building the complete new content beside it and then
 * swapping the two. The draft starts as a copy of the folder, the archive is unpacked over it, and
 * the swap leaves the former content under the draft's name, from where it is kept as the previous
 * package. Restoring swaps that one back. Failures travel as exceptions to the public functions,
 * which turn them into false and a log line.
 */
#include "engine/services/Package.h"

#include <fcntl.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/services/Files.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A few kilobytes of zip can claim to hold more than the device does.
constexpr zip_int64_t kMaxUnpackedBytes = zip_int64_t{1} << 30;

// Throws the type that filesystem errors also derive from, so one handler in `installPackage`
// catches both.
void require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

// Compares whole path components: "a..b" passes, while "a/../b" is refused even though it would
// end up inside.
bool staysInside(const fs::path& name) {
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

/// Reads an archive in memory. Throws at the first fault.
class Unpacker {
public:
    explicit Unpacker(std::string_view zip) {
        require(!zip.empty(), "it is empty");
        // The archive reads straight from the caller's bytes without copying them, so they must
        // outlive the Unpacker.
        zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
        archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        // An opened archive owns its source; after a failed opening it still has to be freed here.
        if (!archive_) zip_source_free(source);
        require(archive_ != nullptr, "it is not a zip archive");
    }

    void unpackInto(const fs::path& folder) {
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive_.get(), 0));
        for (zip_uint64_t index = 0; index < count; ++index) {
            const char* entry = zip_get_name(archive_.get(), index, 0);
            const std::string name = entry ? entry : "";
            require(staysInside(name), "the entry \"" + name + "\" would leave the folder");
            // An archive need not list its folders. For a folder entry such as "a/b/" the parent
            // path is "a/b", so this line creates it as well.
            fs::create_directories((folder / name).parent_path());
            if (!name.ends_with('/')) require(extract(index, folder / name), "cannot unpack " + name);
        }
    }

private:
    // Links are written as plain files, so no later entry can escape through one.
    bool extract(zip_uint64_t index, const fs::path& path) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive_.get(), index, 0),
                                                                       zip_fclose);
        if (!entry) return false;
        std::ofstream file(path, std::ios::binary);
        std::array<char, 1 << 16> buffer{};
        zip_int64_t count = 0;
        while ((count = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0) {
            // Counts the bytes that really come out, summed over all entries, rather than the
            // sizes the archive states.
            unpackedBytes_ += count;
            require(unpackedBytes_ <= kMaxUnpackedBytes, "it is too big");
            file.write(buffer.data(), count);
        }
        // Closed before the check, so that a failure to write out the last buffered bytes is
        // noticed.
        file.close();
        return count == 0 && file.good();  // The last read also checks the entry's checksum.
    }

    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_{nullptr, zip_discard};
    zip_int64_t unpackedBytes_ = 0;
};

/// Puts `draft` in the place of `folder`, in one step where the file system can. What is left at `draft` is rubbish.
void replaceFolder(const fs::path& folder, const fs::path& draft) {
    // An exchange needs both names to exist, and it leaves the folder's former content at `draft`,
    // as the renames below do.
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) return;
    const fs::path old = folder.string() + ".old";
    // A leftover from an interrupted swap would make the next rename fail.
    fs::remove_all(old);
    fs::rename(folder, old);
    fs::rename(draft, folder);
    fs::rename(old, draft);
}

// Drops a trailing slash, so that a suffix names a neighbour: "assets/" leads to "assets.new", not
// to "assets/.new".
fs::path folderPath(const std::string& folder) {
    return (fs::path(folder) / "").parent_path();
}

fs::path previousOf(const fs::path& folder) {
    return folder.string() + ".previous";
}

}  // namespace

bool installPackage(std::string_view zip, const std::string& folder) {
    const fs::path target = folderPath(folder);
    const fs::path draft = target.string() + ".new";
    bool installed = true;
    try {
        // Opened before the disk is touched, so bytes that are no archive leave no trace.
        Unpacker unpacker(zip);
        fs::create_directories(target);
        fs::remove_all(draft);
        // Files that the archive does not mention survive because the draft begins with them.
        fs::copy(target, draft, fs::copy_options::recursive);
        unpacker.unpackInto(draft);
        replaceFolder(target, draft);
        // Dropped only after the swap, so a package that fails to unpack does not cost the earlier
        // copy.
        files::remove(previousOf(target));
        fs::rename(draft, previousOf(target));
    } catch (const std::runtime_error& error) {
        log::warning("assets", "the package was not installed: {}", error.what());
        installed = false;
    }
    // After a success the draft has been renamed away and there is nothing to delete; after a
    // failure this clears the half-built one.
    files::remove(draft);
    // Even a failed swap may have moved the folder's files.
    files::purge();
    return installed;
}

std::string previousPackageFolder(const std::string& folder) {
    return previousOf(folderPath(folder)).string();
}

bool restorePreviousPackage(const std::string& folder) {
    const fs::path target = folderPath(folder);
    const fs::path previous = previousOf(target);
    std::error_code error;
    if (!fs::is_directory(previous, error)) return false;
    try {
        replaceFolder(target, previous);
    } catch (const fs::filesystem_error& failure) {
        log::warning("assets", "cannot put back the earlier package: {}", failure.what());
        return false;
    }
    // After the swap this holds the package being undone. Deleting it makes a second call return
    // false.
    files::remove(previous);
    files::purge();
    return true;
}

}  // namespace engine
