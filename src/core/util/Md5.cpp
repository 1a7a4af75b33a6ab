/*
 * Computes MD5 digests byte by byte. `MD5Init` sets the starting state, `MD5Update` feeds bytes
 * into a 64-byte block that is digested whenever it fills, and `MD5Final` pads the message and
 * writes out the state. A context must go through them in that order; `MDString` does so for a
 * text.
 */
#include "core/util/Md5.h"

#include <bit>
#include <cmath>

#include "core/Format.h"

namespace {

constexpr size_t kSteps = 64;
constexpr size_t kLengthOffset = 56;  // The last block ends with the message's length in bits.
// One row for each round of 16 steps; the four shifts of a row repeat within the round.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The whole part of 2^32 * |sin(step + 1)|, in radians: step 0 gives 0xd76aa478.
uint32_t sineConstant(size_t step) {
    return static_cast<uint32_t>(std::ldexp(std::abs(std::sin(static_cast<double>(step + 1))), 32));
}

uint32_t wordAt(const MD5_CTX& context, size_t index) {
    // Words are little-endian whatever the machine. The index wraps at 16, so callers may pass it
    // unreduced: step 16 asks for 5 * 16 + 1 = 81, which is word 1.
    uint32_t word = 0;
    for (size_t byte = 0; byte < 4; ++byte) word |= uint32_t{context.block[index % 16 * 4 + byte]} << (8 * byte);
    return word;
}

void digestBlock(MD5_CTX& context) {
    // These are copies; the old state must survive the steps, because it is added to their result
    // at the end.
    auto [a, b, c, d] = context.state;
    for (size_t step = 0; step < kSteps; ++step) {
        const size_t round = step / 16;
        const uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const size_t words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const uint32_t sum = a + mixes[round] + sineConstant(step) + wordAt(context, words[round]);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
}

void addByte(MD5_CTX& context, uint8_t byte) {
    context.block[context.length++ % context.block.size()] = byte;
    if (context.length % context.block.size() == 0) digestBlock(context);
}

}  // namespace

void MD5Init(MD5_CTX& context) {
    context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}};
}

void MD5Update(MD5_CTX& context, const void* input, size_t length) {
    for (size_t i = 0; i < length; ++i) addByte(context, static_cast<const uint8_t*>(input)[i]);
}

void MD5Final(Md5Digest& digest, MD5_CTX& context) {
    // Taken before the padding, since `addByte` counts padding bytes too.
    const uint64_t bits = context.length * 8;
    // A 3-byte message becomes 4 bytes here, zeros bring it to 56, and the 8 length bytes complete
    // the block and trigger its digest. A 56-byte message is already past that point, so its zeros
    // run on into a second block.
    addByte(context, 0x80);
    while (context.length % context.block.size() != kLengthOffset) addByte(context, 0);
    for (size_t byte = 0; byte < sizeof bits; ++byte) addByte(context, static_cast<uint8_t>(bits >> (8 * byte)));

    for (size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<uint8_t>(context.state[i / 4] >> (i % 4 * 8));
    context = {};
}

std::string MDString(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    MD5_CTX context;
    MD5Init(context);
    MD5Update(context, text.data(), text.size());
    Md5Digest digest;
    MD5Final(digest, context);

    std::string hex;
    for (const uint8_t byte : digest) hex += formatText("%02x", byte);
    return hex;
}
