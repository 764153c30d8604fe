#pragma once
#include <array>
#include <cstdint>

namespace bix {

// The game's one random source (xoshiro256**): the same seed gives the same draws on every platform.
class Random {
public:
    using State = std::array<uint64_t, 4>;
    static void InitState(uint64_t seed);
    static int Range(int a, int b);        // [a, b); a when b <= a
    static float Range(float a, float b);  // [a, b]
    static double Value();                 // [0, 1]
    static State GetState();
    static void SetState(const State& s);
    static uint64_t Next();
};

}  // namespace bix
