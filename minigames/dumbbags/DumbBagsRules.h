#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace bix {

// The editor values of the number-ordering game, read from its data file.
struct DumbBagsTuning {
    int lvl_to_negative = 8;
    int lvl_to_switch = 4;
    int p_base = 1, p_base2 = 10, p_add = 3;
    int n_base = 0, n_add = 1;
    float tiempo_prorateo = 3, tiempo_prorateo_proc = 0.5f, tiempo_prorateo_min = 2;
    float tiempo_error = 2, tiempo_error_proc = 0.1f;
    int cobayas_per_lvl = 2;
};

// The numbers of a delivery: lo included, hi excluded.
struct BagRange {
    int lo = 0;
    int hi = 1;
    bool operator==(const BagRange&) const = default;
};

// Which bags a delivery uses and where the grid stands for it.
enum class BagLayout { Grid2x2, Grid2x3, Grid4x3, All };
struct LayoutPlace {
    BagLayout layout = BagLayout::All;
    Vector3 position;
    float scale = 1;
};

// Delivery rules: bag count, number range and drawing, layout, colour draw and timing.
class DumbBagsRules {
public:
    static constexpr int kRedraws = 900;

    // Bags in a delivery: one more every cobayas_per_lvl levels from 2, never more than the layout holds
    // (a number without a bag could never be tapped and its delivery never cleared).
    static int BixAmount(int nivel, int cobayas_per_lvl, int bags, int layoutSize);
    static BagRange Range(int nivel, const DumbBagsTuning& t);
    // count numbers from the range; a repeat is drawn again up to kRedraws times, then kept.
    static std::vector<int> DrawNumbers(int count, BagRange r);
    static LayoutPlace Layout(int nivel);
    // The delivery's colour. Below the switch level always green; from it on f (drawn in
    // [0, red + green)) picks red when f <= red_times, and the colour drawn loses a point of weight.
    static bool DrawRed(int nivel, int lvl_to_switch, int f, int& red_times, int& green_times);
    // Tapping order: ascending for green, descending for red.
    static void Order(std::vector<int>& numbers, bool red);
    static float HitSeconds(const DumbBagsTuning& t, int bix_amount);
    static float ErrorSeconds(const DumbBagsTuning& t, int nivel);
    // A bag's own shade of the delivery colour: each channel moved by its offset, alpha kept.
    static Color Shade(Color c, float dr, float dg, float db);
};

}  // namespace bix
