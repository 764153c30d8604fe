/*
 * Draws pads, paces the sounds, sets the length of fresh sequences and deals positions, keeping no
 * game state between calls.
 */
#include "minigames/simon/SimonRules.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace bix {

int SimonRules::Randomize(int prev) {
    int r = Random::Range(0, kPads);
    for (int i = 0; i < 100 && r == prev; ++i) r = Random::Range(0, kPads);
    // After 100 repeats in a row the next pad is taken instead, wrapping from 5 to 0.
    if (r == prev) r = (r + 1) % kPads;
    return r;
}

float SimonRules::GapGrowing(int nivel) {
    // Level 20 gives 0.65 - 0.15 = 0.5 s; the floor of 0.3 s holds from level 47 on.
    return std::max(0.3f, 0.65f - 0.0075f * static_cast<float>(nivel));
}

float SimonRules::GapFresh(int nivel) {
    return std::max(0.32f, 0.9f - 0.0075f * static_cast<float>(nivel));
}

SimonStage SimonRules::FreshStage(int nivel) {
    static const SimonStage table[] = {{1, 1},  {1, 1},  {2, 4},  {3, 9},  {4, 12}, {5, 15},
                                       {6, 18}, {7, 28}, {8, 32}, {9, 36}, {10, 40}};
    if (nivel < 0) nivel = 0;
    return table[std::min(nivel, 10)];
}

std::vector<int> SimonRules::Shuffle(int pads, int positions) {
    std::vector<int> free;
    for (int i = 0; i < positions; ++i) free.push_back(i);
    std::vector<int> out;
    // An index leaves the list once taken, so none is dealt twice; 6 pads and 4 positions give 4
    // entries.
    for (int p = 0; p < pads && !free.empty(); ++p) {
        int k = Random::Range(0, static_cast<int>(free.size()));
        out.push_back(free[k]);
        free.erase(free.begin() + k);
    }
    return out;
}

}  // namespace bix
