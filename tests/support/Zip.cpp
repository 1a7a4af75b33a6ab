/*
 * Writes a map of names and contents as a zip archive, replacing what was at the path.
 */
#include "tests/support/Zip.h"

#include <zip.h>

namespace test {

void writeZip(const std::filesystem::path& path, const std::map<std::string, std::string>& files) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) throw std::runtime_error("cannot create " + path.string());
    for (const auto& [name, content] : files) {
        // libzip does not copy the buffer and reads it in `zip_close`, so the contents must stay
        // in place until then.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace test
