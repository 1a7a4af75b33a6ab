#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The MD5 digest of RFC 1321. It shapes identifiers and protects nothing.

struct MD5_CTX {
    std::array<uint32_t, 4> state{};
    uint64_t length = 0;  // Bytes taken so far.
    std::array<uint8_t, 64> block{};
};

using Md5Digest = std::array<uint8_t, 16>;

void MD5Init(MD5_CTX& context);
void MD5Update(MD5_CTX& context, const void* input, size_t length);
/// Wipes the context.
void MD5Final(Md5Digest& digest, MD5_CTX& context);

/// The digest of a text, up to any NUL, as 32 lowercase hexadecimal digits.
std::string MDString(std::string_view text);
