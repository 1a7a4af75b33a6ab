#pragma once

#include <string>

/// Holds the bytes of a table file and scrambles or unscrambles them.
class Encode {
public:
    explicit Encode(std::string text = {}) : text_(std::move(text)) {}

    /// Both are the same XOR with the key.
    void encode();
    void decode() { encode(); }
    const std::string& getText() const { return text_; }

    /// Writes the bytes as they are. `mode` is that of `fopen`; false when the file cannot be written.
    bool write(const std::string& path, const char* mode) const;
    /// Takes a file's bytes; false, leaving none, when it cannot be opened.
    bool readByName(const std::string& path, const char* mode);

private:
    std::string text_;
};
