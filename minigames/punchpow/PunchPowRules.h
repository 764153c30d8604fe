#pragma once
#include <array>
#include <vector>

#include "game/gameplay/LevelClass.h"
#include "minigames/punchpow/DrummerLevel.h"

namespace bix {

// The boxing rhythm game's tables and checks, free of the scene.
class PunchPowRules {
public:
    static constexpr int kTempos = 5;  // whole, half, beat, half beat, quarter beat
    static constexpr int kLevelRows = 26;

    // The base level table, row 0 first.
    static std::vector<LevelClass> LevelTable();

    // Note lengths in seconds for a tempo: 4, 2, 1, 1/2 and 1/4 beats.
    static std::array<float, kTempos> Tempos(float bpm);

    // One note-length index in [row.shorter, row.largest), kept inside the length table.
    static int DrawNote(const DrummerLevel& row);

    // A tap interval inside expected ± expected × margen, both ends included.
    static bool IntervalOk(float tempo, float expected, float margen);

    // The drummer level after a success: one row up per two successes in a row of the ladder.
    struct Ladder {
        int nivel = 0;
        int seguidos = 0;
        bool operator==(const Ladder&) const = default;
    };
    static Ladder AfterSuccess(Ladder l, int rows);

    // How many failed-try marks show after an error, by the tries left; -1 leaves them as they are.
    static int FailMarks(int replay_times);

    // Which half of the ring a world point taps: 0 left, 1 right, -1 none (the bar's band or the middle
    // line).
    static int TapSide(float worldX, float worldY);
};

}  // namespace bix
