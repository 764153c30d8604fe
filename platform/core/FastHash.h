#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bix {

// A fast 64-bit hash of bytes, for cache keys and for telling a torn or damaged cache file from a
// whole one. Not for anything an attacker chooses: use platform/crypto for that.
inline uint64_t FastHash64(const void* data, size_t size, uint64_t seed = 0) {
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    auto mix = [](uint64_t h) {
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return h;
    };
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t h = seed ^ (size * kMul);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ mix(w * kMul)) * kMul;
    }
    uint64_t tail = 0;
    for (size_t k = 0; i < size; ++i, ++k) tail |= static_cast<uint64_t>(p[i]) << (8 * k);
    h = (h ^ mix(tail * kMul + 1)) * kMul;
    return mix(h);
}

}  // namespace bix
