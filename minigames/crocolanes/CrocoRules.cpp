/*
 * Supplies the crocodile game's tuning and geometry without holding any game state: two tables
 * indexed by level, a distance for PlainHits to judge, and the test of a touch against a lane.
 * Both tables are function-local statics, built on first use and constant afterwards.
 */
#include "minigames/crocolanes/CrocoRules.h"

#include <cmath>

namespace bix {

const std::vector<CrocoRules::Row>& CrocoRules::Levels() {
    static const std::vector<Row> rows = [] {
        const int hits[34] = {4, 4, 4,  5,  5,  5,  5,  6,  6,  6,  7,  7,  7,  8,  8,  8,  9,
                              9, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
        std::vector<Row> out;
        for (int i = 0; i < 34; ++i) {
            // 0.15 s more a row to 6.0 at row 19, then 0.1 s more a row.
            float err =
                i <= 19 ? 3.15f + 0.15f * static_cast<float>(i) : 6.0f + 0.1f * static_cast<float>(i - 19);
            // Rounding to hundredths trims the residue of the float sums, so row 1 gives 3.3 and
            // row 33 gives 7.4.
            out.push_back({hits[i], std::round(err * 100) / 100});
        }
        return out;
    }();
    return rows;
}

bool CrocoRules::SettingFor(int nivel, Setting& out) {
    // Index 0 repeats Start() and is refused below. Barrels are off for levels 1 to 3, and the
    // speed first exceeds 1 at level 20.
    static const Setting ladder[34] = {
        {0.8f, 1.35f, 1, true},      {0.8f, 1.3f, 1, false},     {0.75f, 1.25f, 1, false},
        {0.75f, 1.2f, 1, false},     {0.7f, 1.15f, 1, true},     {0.7f, 1.1f, 1, true},
        {0.65f, 1.05f, 1, true},     {0.65f, 1.0f, 1, true},     {0.6f, 0.95f, 1, true},
        {0.6f, 0.9f, 1, true},       {0.55f, 0.85f, 1, true},    {0.55f, 0.8f, 1, true},
        {0.5f, 0.75f, 1, true},      {0.5f, 0.7f, 1, true},      {0.45f, 0.65f, 1, true},
        {0.45f, 0.6f, 1, true},      {0.4f, 0.55f, 1, true},     {0.4f, 0.5f, 1, true},
        {0.35f, 0.45f, 1, true},     {0.35f, 0.4f, 1, true},     {0.35f, 0.4f, 1.1f, true},
        {0.34f, 0.38f, 1.2f, true},  {0.33f, 0.36f, 1.3f, true}, {0.31f, 0.34f, 1.4f, true},
        {0.29f, 0.32f, 1.5f, true},  {0.28f, 0.3f, 1.6f, true},  {0.27f, 0.28f, 1.7f, true},
        {0.26f, 0.27f, 1.8f, true},  {0.25f, 0.26f, 1.9f, true}, {0.24f, 0.25f, 2.0f, true},
        {0.22f, 0.23f, 2.01f, true}, {0.2f, 0.21f, 2.02f, true}, {0.18f, 0.19f, 2.03f, true},
        {0.15f, 0.17f, 2.04f, true},
    };
    if (nivel < 1 || nivel > 33) return false;
    out = ladder[nivel];
    return true;
}

float CrocoRules::Distance(float ox, float oy, float cx, float cy) {
    // 100 is far beyond the 0.15 of PlainHits: with the crocodile at -0.7, an obstacle at -0.8
    // misses even straight below it.
    if (oy < cy - 0.05f) return 100;  // already past the crocodile
    return std::hypot(ox - cx, oy - cy);
}

bool CrocoRules::Counts(float x, float y, bool global, bool right) {
    // The height limit comes first, so it binds a global lane too.
    if (y >= 0.9f) return false;
    if (global) return true;
    return right ? x > 0 : x < 0;
}

}  // namespace bix
