#pragma once
#include <cstddef>
#include <deque>
#include <vector>

namespace bix {

// The number range of a step: lo included, hi excluded.
struct StepBounds {
    int lo = 1;
    int hi = 2;
    bool operator==(const StepBounds&) const = default;
};

// How the bounds of the steps grow with the level; read from the game's data file.
struct TowerCountLadder {
    std::vector<int> min_values;
    std::vector<int> max_values;
    int proc_min = 0;
    int proc_max = 0;
};

// Step drawing of the running-total game.
class TowerCountRules {
public:
    static constexpr std::size_t kRemembered = 14;

    static StepBounds Bounds(int nivel, const TowerCountLadder& ladder);
    // A number in the bounds that none of the remembered ones repeats, as far as a bounded search finds.
    static int DrawStep(StepBounds b, const std::deque<int>& remembered);
    static void Remember(std::deque<int>& remembered, int n);
    // A subtraction is drawn one time in four and only when the total stays at 1 or more.
    static bool Adds(int step, int total, double v) { return v > 0.25 || step >= total; }
    // The starting total, from the score so far (1 to 9 at the start).
    static int StartTotal(int score);
};

}  // namespace bix
