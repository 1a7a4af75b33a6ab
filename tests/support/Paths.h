#pragma once

#include <filesystem>

/// Folders of the checkout, found from the running program so that no absolute path is compiled in.
namespace test {

std::filesystem::path binaryDir();
std::filesystem::path sourceDir();
/// The built sample world.
std::filesystem::path dataDir();

/// A new empty folder that is removed again with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Creates or replaces a file in the folder and returns its path. As an installed package does, it then purges the
    /// engine's search paths, which may hold the folder.
    std::filesystem::path write(const std::string& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace test
