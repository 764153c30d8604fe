/*
 * Works out what a row, the badge and the caption show from plain Logro values, keeping no state.
 * Two counts run through it: interacciones, compared with the three thresholds, and trophy, the
 * tiers already collected. The difference between them is what Pending adds up.
 */
#include "home/achievements/LogrosRules.h"

#include <algorithm>

namespace bix::LogrosRules {

int Threshold(const Logro& l) {
    if (l.trophy <= 0) return l.Int1;  // tier 1 next
    if (l.trophy == 1) return l.Int2;  // tier 2 next
    return l.Int3;                     // tier 3 next, or all collected
}

int TierReached(const Logro& l) {
    // Tested from the highest threshold down, so the first match is the best tier.
    if (l.interacciones >= l.Int3) return 3;
    if (l.interacciones >= l.Int2) return 2;
    if (l.interacciones >= l.Int1) return 1;
    return 0;
}

Reward Pending(const Logro& l) {
    // Past this line collected is 0 to 2, which keeps the index into tiers in range.
    if (l.trophy > 2) return {};
    const int collected = std::max(0, l.trophy);
    const int reached = TierReached(l);
    const std::array<Reward, 3> tiers{{{l.zanuis1, l.exp1}, {l.zanuis2, l.exp2}, {l.zanuis3, l.exp3}}};
    if (reached <= collected) return tiers[static_cast<size_t>(collected)];  // the next tier alone
    Reward sum;
    // With trophy 0 and the counter at Int2, t runs over 0 and 1: the first two rewards are added.
    for (int t = collected; t < reached; ++t) {
        sum.zanuis += tiers[static_cast<size_t>(t)].zanuis;
        sum.exp += tiers[static_cast<size_t>(t)].exp;
    }
    return sum;
}

std::array<bool, 3> Trophies(const Logro& l) {
    return {l.interacciones >= l.Int1, l.interacciones >= l.Int2, l.interacciones >= l.Int3};
}

std::string ProgressText(const Logro& l) {
    return std::to_string(l.interacciones) + "/" + std::to_string(Threshold(l));
}

float ProgressScale(const Logro& l, float maxScale) {
    const int t = Threshold(l);
    if (t <= 0) return maxScale;  // a threshold of 0 is reached at once
    // A counter of 15 with a threshold of 20 and maxScale 2 gives 0.75, so 1.5.
    const double f = static_cast<double>(l.interacciones) / t;
    return maxScale * static_cast<float>(std::clamp(f, 0.0, 1.0));
}

int ReadyCount(const std::vector<Logro>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Logro& l) { return l.id >= 0 && l.isReady(); }));
}

int CollectedTiers(const std::vector<Logro>& list) {
    int n = 0;
    for (const Logro& l : list) n += std::clamp(l.trophy, 0, 3);
    return n;
}

float ScrollTarget(const std::vector<Logro>& list, float firstRowY, float rowStep) {
    // The first row is skipped, as it needs no scrolling. With firstRowY 100 and rowStep 334, row
    // 1 gives 234.
    for (size_t i = 1; i < list.size(); ++i) {
        const float y = static_cast<float>(i) * rowStep - firstRowY;
        if (list[i].isReady() && y > 0) return y;
    }
    return 0;
}

}  // namespace bix::LogrosRules
