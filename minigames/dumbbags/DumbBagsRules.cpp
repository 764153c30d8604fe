/*
 * Turns a level and the tuning values into one delivery: its bag count, numbers, layout, colour
 * and seconds. No state is kept here; the colour weights belong to the caller and change through
 * the references passed to DrawRed.
 */
#include "minigames/dumbbags/DumbBagsRules.h"

#include <algorithm>
#include <functional>

#include "platform/core/Random.h"

namespace bix {

int DumbBagsRules::BixAmount(int nivel, int cobayas_per_lvl, int bags, int layoutSize) {
    // A step of 0 adds no bags instead of dividing by zero. Level 5 with a step of 2 gives 2 + 2 =
    // 4 before the caps.
    int extra = cobayas_per_lvl != 0 ? nivel / cobayas_per_lvl : 0;
    int n = std::min({extra + 2, bags, layoutSize});
    return std::max(n, 1);
}

BagRange DumbBagsRules::Range(int nivel, const DumbBagsTuning& t) {
    int hi = t.p_base2 + t.p_add * nivel;
    // With the default tuning, level 7 draws from 1 to 30 and level 8 from -8 to 33.
    int lo = nivel < t.lvl_to_negative ? t.p_base : t.n_base - t.n_add * nivel;
    return {lo, hi};
}

std::vector<int> DumbBagsRules::DrawNumbers(int count, BagRange r) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        int n = Random::Range(r.lo, r.hi);
        for (int tries = 0; tries < kRedraws && std::find(out.begin(), out.end(), n) != out.end(); ++tries)
            n = Random::Range(r.lo, r.hi);
        out.push_back(n);
    }
    return out;
}

LayoutPlace DumbBagsRules::Layout(int nivel) {
    if (nivel <= 2) return {BagLayout::Grid2x2, {0, 0.166f, 0}, 1.2f};
    if (nivel <= 5) return {BagLayout::Grid2x3, {0, 0.055f, 0}, 1.12f};
    if (nivel <= 11) return {BagLayout::Grid4x3, {0, 0, 0}, 1.05f};
    return {BagLayout::All, {0, 0, 0}, 1};
}

bool DumbBagsRules::DrawRed(int nivel, int lvl_to_switch, int f, int& red_times, int& green_times) {
    if (nivel < lvl_to_switch) return false;
    // With weights 5 and 5, f = 5 is red and leaves 4 and 6; the same f would then be green. The
    // sum never changes, so neither does the range f is drawn from.
    bool red = f <= red_times;
    // The colour that came less often becomes likelier.
    red_times += red ? -1 : 1;
    green_times += red ? 1 : -1;
    return red;
}

void DumbBagsRules::Order(std::vector<int>& numbers, bool red) {
    if (red)
        std::sort(numbers.begin(), numbers.end(), std::greater<int>());
    else
        std::sort(numbers.begin(), numbers.end());
}

float DumbBagsRules::HitSeconds(const DumbBagsTuning& t, int bix_amount) {
    // The minimum holds for the whole delivery, before the split: the default 3.5 seconds over 4
    // bags gives 0.875 each.
    float s = std::max(t.tiempo_prorateo + t.tiempo_prorateo_proc, t.tiempo_prorateo_min);
    return bix_amount > 0 ? s / static_cast<float>(bix_amount) : s;
}

float DumbBagsRules::ErrorSeconds(const DumbBagsTuning& t, int nivel) {
    return t.tiempo_error + t.tiempo_error_proc * static_cast<float>(nivel);
}

Color DumbBagsRules::Shade(Color c, float dr, float dg, float db) {
    return Color(c.r + dr, c.g + dg, c.b + db, c.a);
}

}  // namespace bix
