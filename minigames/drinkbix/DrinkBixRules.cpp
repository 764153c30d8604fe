/*
 * Works out the drinks bar's difficulty and wishes from a level number or a drawn roll. The
 * functions hold no state: the caller passes in the level, the roll or the seats, and the same
 * input gives the same answer except in PickSeat, which draws its own random numbers.
 */
#include "minigames/drinkbix/DrinkBixRules.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace bix {

int DrinkBixRules::MaxCustomers(int nivel) {
    if (nivel <= 0) return 1;
    if (nivel <= 2) return 2;
    if (nivel <= 4) return 3;
    if (nivel >= 30) return nivel - 1;
    if (nivel == 29) return 12;
    // From level 5 one more customer every three levels: 5-7 four, 8-10 five, ... 26-28 eleven.
    return 4 + (nivel - 5) / 3;
}

float DrinkBixRules::NewCustomerTime(int nivel) {
    if (nivel <= 0) return 1.25f;
    if (nivel == 1) return 4;
    // Drops 0.15 s a level, from 3.85 at level 2 to 1.3 at level 19; from level 20 the floor of
    // 1.25 holds.
    return std::max(1.25f, 4 - 0.15f * static_cast<float>(nivel - 1));
}

DrinkRow DrinkBixRules::Row(int nivel) {
    if (nivel <= 0) return {};
    if (nivel == 1) return {true, 6, 0.35f};
    // The tiny subtraction keeps a product that should be whole, but lands a hair above it, from
    // being rounded up. Level 5 gives 6 + 6 = 12 hits.
    int hits = static_cast<int>(std::ceil(1.2 * nivel - 1e-9)) + 6;
    return {true, hits, 0.35f + 0.03f * static_cast<float>(nivel)};
}

float DrinkBixRules::Multiplier(int nivel, float current) {
    if (nivel < 8) return current;
    return std::max(0.35f, 1 - 0.05f * static_cast<float>(nivel - 7));
}

CupWish DrinkBixRules::Cup(int roll) {
    if (roll < 50) return {0, 2.7f, 4.45f, 1.5f};
    return {1, 4.9f, 6.92f, 3};
}

int DrinkBixRules::CarrotsWanted(float roll) {
    if (roll < 50) return 2;
    if (roll < 70) return 3;
    return 4;
}

CarrotVerdict DrinkBixRules::Carrots(int given, int wanted) {
    if (given == wanted) return CarrotVerdict::Served;
    return given > wanted ? CarrotVerdict::TooMany : CarrotVerdict::Waiting;
}

int DrinkBixRules::PickSeat(const std::vector<bool>& shown) {
    std::vector<int> copy(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) copy[i] = static_cast<int>(i);
    while (!copy.empty()) {
        int k = Random::Range(0, static_cast<int>(copy.size()));
        // Once an entry has been erased, k is a position in the copy and no longer a seat number.
        int seat = copy[static_cast<std::size_t>(k)];
        if (!shown[static_cast<std::size_t>(seat)]) return seat;
        copy.erase(copy.begin() + k);
    }
    return -1;
}

std::size_t DrinkBixRules::OtherColour(std::size_t first, std::size_t count, int roll) {
    if (count < 2) return first;
    // Any of the others, evenly: skip over the first one.
    std::size_t k = static_cast<std::size_t>(roll) % (count - 1);
    // With first 1 and count 4, k is 0, 1 or 2 and comes out as 0, 2 or 3.
    return k >= first ? k + 1 : k;
}

}  // namespace bix
