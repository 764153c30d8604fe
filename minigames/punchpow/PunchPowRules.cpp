/*
 * Pure functions that turn a tempo into note lengths, draw and time notes, move the drummer's
 * ladder and map taps and misses to what the scene shows. They keep no state; callers pass values
 * in and store the results.
 */
#include "minigames/punchpow/PunchPowRules.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace bix {

std::vector<LevelClass> PunchPowRules::LevelTable() {
    static const float plus[12] = {1, 1, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f, 0.55f, 0.5f};
    static const float minus[12] = {0.15f, 0.2f,  0.25f, 0.25f, 0.3f, 0.31f,
                                    0.32f, 0.33f, 0.34f, 0.35f, 0.4f, 0.45f};
    std::vector<LevelClass> rows;
    for (int i = 0; i < 12; ++i) rows.push_back({2, plus[i], minus[i]});
    for (int i = 0; i < kLevelRows - 12; ++i) rows.push_back({3, 0.5f, 0.5f + 0.05f * static_cast<float>(i)});
    return rows;
}

// bpm must be above zero. At 80 a beat is 0.75 s, giving 3, 1.5, 0.75, 0.375 and 0.1875.
std::array<float, PunchPowRules::kTempos> PunchPowRules::Tempos(float bpm) {
    float b = 60.0f / bpm;
    return {4 * b, 2 * b, b, b / 2, b / 4};
}

int PunchPowRules::DrawNote(const DrummerLevel& row) {
    return std::clamp(Random::Range(row.shorter, row.largest), 0, kTempos - 1);
}

bool PunchPowRules::IntervalOk(float tempo, float expected, float margen) {
    // The tolerance grows with the note: 0.75 s at 0.3 accepts 0.525 to 0.975 s.
    float tolerance = expected * margen;
    return !(tempo > expected + tolerance || tempo < expected - tolerance);
}

PunchPowRules::Ladder PunchPowRules::AfterSuccess(Ladder l, int rows) {
    l.seguidos += 1;
    if (l.seguidos == 2 && l.nivel < rows - 1) {
        l.nivel += 1;
        l.seguidos = 0;
    }
    return l;
}

int PunchPowRules::FailMarks(int replay_times) {
    switch (replay_times) {
        case 2:
            return 1;
        case 1:
            return 2;
        case 0:
        // RithmController::Error refills the tries to 3 after the last miss, so 3 also means all
        // were used.
        case 3:
            return 3;
        default:
            return -1;
    }
}

int PunchPowRules::TapSide(float worldX, float worldY) {
    if (worldY >= 0.9f) return -1;
    if (worldX < 0) return 0;
    if (worldX > 0) return 1;
    return -1;
}

}  // namespace bix
