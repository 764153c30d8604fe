/*
 * Picks the numbers for the running-total game. Next passes the result of Bounds to DrawStep and
 * then calls Remember, so recent steps are avoided; StartTotal is used once, at the start, and
 * grows with the score.
 */
#include "minigames/towercount/TowerCountRules.h"

#include <cmath>

#include "platform/core/Random.h"

namespace bix {
namespace {
int Bound(const std::vector<int>& list, int proc, int nivel) {
    if (list.empty()) return 1;
    int n = static_cast<int>(list.size());
    if (nivel >= 0 && nivel < n) return list[nivel];
    if (nivel < 0) return list.front();
    // Growth begins one level past the first missing entry: with 3 entries ending in 9 and proc 2,
    // level 3 gives 9 and level 4 gives 11.
    return list.back() + proc * (nivel - n);
}
}  // namespace

StepBounds TowerCountRules::Bounds(int nivel, const TowerCountLadder& ladder) {
    StepBounds b{Bound(ladder.min_values, ladder.proc_min, nivel),
                 Bound(ladder.max_values, ladder.proc_max, nivel)};
    // A badly edited table must never give an empty range.
    if (b.lo < 1) b.lo = 1;
    if (b.hi <= b.lo) b.hi = b.lo + 1;
    return b;
}

int TowerCountRules::DrawStep(StepBounds b, const std::deque<int>& remembered) {
    int n = Random::Range(b.lo, b.hi);
    // The budget ends the search when the whole range is remembered; a repeated step is then
    // accepted. Three remembered steps allow 31 comparisons.
    size_t budget = 10 * remembered.size() + 1;
    size_t i = 0;
    while (i < remembered.size() && budget > 0) {
        --budget;
        if (remembered[i] == n) {
            n = Random::Range(b.lo, b.hi);
            i = 0;
        } else {
            ++i;
        }
    }
    return n;
}

void TowerCountRules::Remember(std::deque<int>& remembered, int n) {
    remembered.push_back(n);
    while (remembered.size() > kRemembered) remembered.pop_front();
}

int TowerCountRules::StartTotal(int score) {
    // A score of 0 draws from Range(1, 10), a score of 5 from Range(8, 20).
    int lo = static_cast<int>(std::floor(1.5 * score)) + 1;
    int hi = static_cast<int>(std::floor(2.0 * score)) + 10;
    return Random::Range(lo, hi);
}

}  // namespace bix
