/*
 * Moves a table's bytes between files and one string in memory: reading replaces the string, the
 * XOR changes it in place, and writing puts it out as it stands.
 */
#include "core/config/Encode.h"

#include <array>
#include <cstdio>
#include <memory>

#include "core/ScrambleKey.h"

namespace {

auto openFile(const std::string& path, const char* mode) {
    // A failed open gives a null pointer, for which unique_ptr does not call this.
    const auto close = [](FILE* file) { std::fclose(file); };
    return std::unique_ptr<FILE, decltype(close)>(std::fopen(path.c_str(), mode), close);
}

}  // namespace

void Encode::encode() {
    for (size_t i = 0; i < text_.size(); ++i) text_[i] ^= kScrambleKey[i % kScrambleKey.size()];
}

bool Encode::write(const std::string& path, const char* mode) const {
    // The flush belongs to the result: buffered bytes may fail only then, and the closing reports
    // nothing.
    const auto file = openFile(path, mode);
    return file && std::fwrite(text_.data(), 1, text_.size(), file.get()) == text_.size() &&
           std::fflush(file.get()) == 0;
}

bool Encode::readByName(const std::string& path, const char* mode) {
    text_.clear();
    const auto file = openFile(path, mode);
    if (!file) return false;
    std::array<char, 4096> chunk;
    while (const size_t length = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        text_.append(chunk.data(), length);
    }
    return true;
}
