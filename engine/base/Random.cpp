#include "engine/base/Random.h"

#include <optional>

namespace engine {
namespace {

// The constants that POSIX gives for its 48-bit generators.
constexpr uint64_t kMultiplier = 0x5DEECE66D;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kSeedSuffix = 0x330E;
constexpr int kStateBits = 48;
constexpr int kDrawBits = 31;
constexpr int kFloatBits = 24;

uint64_t state = kSeedSuffix;
std::optional<int64_t> pinnedSeed;

}  // namespace

void Random::seed(int64_t value) {
    const auto low = static_cast<uint32_t>(pinnedSeed.value_or(value));
    state = (uint64_t{low} << 16) | kSeedSuffix;
}

void Random::pin(int64_t value) {
    pinnedSeed = value;
    seed(value);
}

void Random::unpin() {
    pinnedSeed.reset();
}

int Random::next() {
    state = (state * kMultiplier + kIncrement) & ((uint64_t{1} << kStateBits) - 1);
    return static_cast<int>(state >> (kStateBits - kDrawBits));
}

float Random::unit() {
    // Only the bits that a float holds: converting all 31 would round the highest draws up to 1.
    return static_cast<float>(next() >> (kDrawBits - kFloatBits)) / (1 << kFloatBits);
}

float Random::percent() {
    return unit() * 100;
}

float Random::between(float low, float high) {
    return low + (high - low) * unit();
}

int Random::index(int count) {
    const int64_t draw = next();
    return count > 0 ? static_cast<int>((draw * count) >> kDrawBits) : 0;
}

int Random::modulo(int count) {
    const int draw = next();
    return count > 0 ? draw % count : 0;
}

}  // namespace engine
