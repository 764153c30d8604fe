/*
 * Draws numbers from a four-word state shared by the whole process. The clock seeds it on first
 * use, and InitState or SetState overwrite it for repeatable draws. Value and both Range overloads
 * take their bits from Next, so they all advance the same sequence.
 */
#include "platform/core/Random.h"

#include <chrono>

namespace bix {
namespace {
Random::State& S() {
    static Random::State s = [] {
        Random::State st{};
        uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (auto& w : st) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            w = z ^ (z >> 31);
        }
        return st;
    }();
    return s;
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

// SplitMix64 spreads the seed over four words. At most one of them can be zero, so no seed leads
// to the all-zero state, from which Next would return only 0.
void Random::InitState(uint64_t seed) {
    for (auto& w : S()) {
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        w = z ^ (z >> 31);
    }
}

uint64_t Random::Next() {
    auto& s = S();
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    // Returns without a draw, so an empty range does not advance the sequence.
    if (b <= a) return a;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // For a span of 10 the limit ends in 610 and the top six values are redrawn, which leaves each
    // remainder equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // reject the biased tail
    uint64_t r;
    do r = Next();
    while (r >= limit);
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

double Random::Value() {
    // The top 53 bits divided by their largest value, so exactly 1 can come out.
    return static_cast<double>(Next() >> 11) / static_cast<double>((1ull << 53) - 1);
}

float Random::Range(float a, float b) {
    return static_cast<float>(a + (b - a) * Value());
}

Random::State Random::GetState() {
    return S();
}
void Random::SetState(const State& s) {
    S() = s;
}

}  // namespace bix
