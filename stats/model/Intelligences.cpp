/*
 * Finds intelligence codes in the fixed orders and derives bands, decades and the best value from
 * percentiles. Everything works on its arguments alone; Reorder relies on IndexIn to carry values
 * between orders.
 */
#include "stats/model/Intelligences.h"

#include <algorithm>

namespace bix {

std::optional<int> Intelligences::IndexIn(const Order& order, std::string_view code) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == code) return static_cast<int>(i);
    return std::nullopt;
}

std::vector<int> Intelligences::Reorder(const std::vector<int>& values, const Order& from, const Order& to) {
    // Starts at -1, so a code missing from `from`, or past the end of a short `values`, reads as
    // without data.
    std::vector<int> out(to.size(), -1);
    for (size_t i = 0; i < to.size(); ++i) {
        const auto k = IndexIn(from, to[i]);
        if (k && static_cast<size_t>(*k) < values.size()) out[i] = values[static_cast<size_t>(*k)];
    }
    return out;
}

std::optional<int> Intelligences::Band(int p) {
    if (p < 0) return std::nullopt;
    if (p > 100) return 5;
    return p <= 20 ? 1 : p <= 40 ? 2 : p <= 60 ? 3 : p <= 80 ? 4 : 5;
}

std::string Intelligences::DecadeText(int p) {
    // Once clamped, 67 / 10 * 10 gives 60, as the integer division drops the units.
    const int decade = std::clamp(p, 0, 100) / 10 * 10;
    return std::to_string(decade) + "_to_" + std::to_string(decade + 10);
}

std::optional<Intelligences::Best> Intelligences::BestOf(const std::vector<int>& percentiles) {
    // The comparison is strict, so of 80, 90, 90 index 1 wins; entries past the seventh are
    // ignored.
    std::optional<Best> best;
    for (size_t i = 0; i < percentiles.size() && i < 7; ++i)
        if (percentiles[i] > 0 && (!best || percentiles[i] > best->value))
            best = Best{static_cast<int>(i), percentiles[i]};
    return best;
}

bool Intelligences::AnyData(const std::vector<int>& percentiles) {
    return std::any_of(percentiles.begin(), percentiles.end(), [](int p) { return p > 0; });
}

}  // namespace bix
