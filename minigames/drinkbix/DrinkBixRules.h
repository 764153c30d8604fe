#pragma once
#include <cstddef>
#include <vector>

namespace bix {

// The single level row as the game rewrites it for a level.
struct DrinkRow {
    bool changed = false;  // the demo level keeps the row it started with
    int hits = 4;
    float errorSeconds = 0.35f;
};

// A cup wish and its timings, in seconds from the moment the cup is filled.
struct CupWish {
    int cup = 0;  // 0 small, 1 big
    float wait_time = 2.7f;
    float overtime = 4.45f;
    float extra_time = 1.5f;
    bool operator==(const CupWish&) const = default;
};

enum class CarrotVerdict { Waiting, Served, TooMany };

// Difficulty and wishes of the drinks bar.
class DrinkBixRules {
public:
    static int MaxCustomers(int nivel);
    static float NewCustomerTime(int nivel);
    static DrinkRow Row(int nivel);
    // The factor on every time bonus; below level 8 the current one stays.
    static float Multiplier(int nivel, float current);

    // From a whole number drawn in [0, 100).
    static CupWish Cup(int roll);
    // From a number drawn in [0, 100].
    static int CarrotsWanted(float roll);
    static float NumberTime(int wanted) { return static_cast<float>(wanted) + 5; }
    static CarrotVerdict Carrots(int given, int wanted);

    // The seat to fill: a random one of the hidden seats, or -1 when every seat is taken. Drawn from a
    // working copy that drops each taken seat it meets, so a full bar can never loop for ever.
    static int PickSeat(const std::vector<bool>& shown);
    // A second colour index different from the first whenever there are two to choose from.
    static std::size_t OtherColour(std::size_t first, std::size_t count, int roll);
};

}  // namespace bix
