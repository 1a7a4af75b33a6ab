/*
 * Finds the checkout's folders from the running program, and manages temporary folders for tests.
 */
#include "tests/support/Paths.h"

#include <cstdlib>
#include <fstream>

#include "engine/services/Files.h"

namespace test {

namespace fs = std::filesystem;

fs::path binaryDir() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path sourceDir() {
    // A program in `/w/build/x/bin` gives `/w`, so the depth of the build folder matters.
    return binaryDir().parent_path().parent_path().parent_path();
}

fs::path dataDir() {
    return sourceDir() / "build" / "data";
}

TempDir::TempDir() {
    std::string pattern = fs::temp_directory_path() / "hero-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempDir::write(const std::string& name, std::string_view content) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content is written before
    // the purge.
    std::ofstream(file, std::ios::binary) << content;
    engine::files::purge();
    return file;
}

}  // namespace test
