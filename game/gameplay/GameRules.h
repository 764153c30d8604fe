#pragma once
#include <array>
#include <optional>
#include <vector>

#include "game/gameplay/LevelClass.h"

namespace bix {

// How a level table keeps growing past its last row.
struct LevelGrowth {
    int proAciertosNecesarios = 0;
    float proTiempoAcierto = 0;
    float proTiempoError = 0;
    float minProAcierto = 0;  // floor of the seconds per hit
};

// The row in use for a level: nvl is the row, lvl the levels past the table that scale the growth.
struct RowInUse {
    int nvl = 0;
    int lvl = 0;
    bool operator==(const RowInUse&) const = default;
};

// The rules every game shares, kept free of scene objects so they can be checked as tables.
class GameRules {
public:
    static constexpr float kStartTime = 60;

    static RowInUse Parametros(int nivel, int rows);
    static int HitsNeeded(const LevelClass& row, const LevelGrowth& g, int lvl);
    static float SecondsPerHit(const LevelClass& row, const LevelGrowth& g, int lvl);
    static float SecondsPerError(const LevelClass& row, const LevelGrowth& g, int lvl);

    // Zanuis of a finished game by its score against the five thresholds (1, 15, 30, 45, 60 by default).
    static int RewardLadder(int hits, const std::array<int, 5>& ranks, bool torneo);

    // Percent of right answers (whole part) and seconds per answer; both 0 without any answer.
    static int Precision(int hits, int errors);
    static float Speed(float seconds, int hits, int errors);

    // Leaving level old for the next one marks the levels the slingshot game reacts to.
    static bool LevelIncrease(int oldLevel);

    // Music pitch at a level once the speed-up level is reached; nothing below it.
    static std::optional<float> MusicPitch(int nivel, int fromLevel, float add, float max);

    // Seconds a return to the app costs, by the return count that starts at -2.
    static float AppPausePenalty(int softCloses);

    // The stored "gameID" as the loader reads it: 0 is game 1, a negative id its absolute value.
    static int LaunchGameId(int stored);
};

}  // namespace bix
