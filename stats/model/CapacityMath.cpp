/*
 * Reduces a capacity's sub-capacities to one whole number and its title to an acronym. Both
 * functions work on their arguments alone; the screen's values reach the average only through the
 * caller's lookup.
 */
#include "stats/model/CapacityMath.h"

namespace bix {

std::optional<int> CapacityMath::Average(const std::vector<int>& subs, const Lookup& value) {
    long sum = 0;
    int n = 0;
    for (int s : subs) {
        const std::optional<int> v = value(s);
        if (!v || *v <= 0) continue;
        sum += *v;
        ++n;
    }
    // Without this return the division below would be by zero.
    if (n == 0) return std::nullopt;
    // Whole-number division: values 70, 0 and 81 give 151 / 2 = 75.
    return static_cast<int>(sum / n);
}

std::string CapacityMath::Acronym(std::string_view title) {
    std::string out;
    bool wordStart = true;
    for (size_t i = 0; i < title.size(); ++i) {
        const char c = title[i];
        if (c == ' ') {
            wordStart = true;
            continue;
        }
        if (wordStart) {
            out += c;
            // A first letter of several bytes (an accented capital) is kept whole.
            while (i + 1 < title.size() && (static_cast<unsigned char>(title[i + 1]) & 0xC0) == 0x80)
                out += title[++i];
        }
        wordStart = false;
    }
    return out;
}

}  // namespace bix
