/*
 * Pure calculations on levels, time, rewards and launch ids, with no state kept between calls.
 * Parametros comes first: its nvl picks the table row, and its lvl is passed to the three growth
 * functions.
 */
#include "game/gameplay/GameRules.h"

#include <algorithm>
#include <cstdlib>

namespace bix {

// With 5 rows, level 3 is row 3, level 5 is row 4 with lvl 0, and level 7 is row 4 with lvl 2.
// Negative levels become row 0.
RowInUse GameRules::Parametros(int nivel, int rows) {
    RowInUse r{nivel, 0};
    if (rows <= 0) return {0, 0};
    if (nivel >= rows) {
        r.lvl = nivel - rows;
        r.nvl = rows - 1;
    }
    r.nvl = std::max(r.nvl, 0);
    r.lvl = std::max(r.lvl, 0);
    return r;
}

int GameRules::HitsNeeded(const LevelClass& row, const LevelGrowth& g, int lvl) {
    return row.aciertosNecesarios + lvl * g.proAciertosNecesarios;
}

float GameRules::SecondsPerHit(const LevelClass& row, const LevelGrowth& g, int lvl) {
    return std::max(g.minProAcierto, row.tiempoAcierto + static_cast<float>(lvl) * g.proTiempoAcierto);
}

float GameRules::SecondsPerError(const LevelClass& row, const LevelGrowth& g, int lvl) {
    return row.tiempoError + static_cast<float>(lvl) * g.proTiempoError;
}

// Tested from the top, so ranks must ascend. With the default thresholds 30 hits earn 25, and 0
// hits still earn 1.
int GameRules::RewardLadder(int hits, const std::array<int, 5>& ranks, bool torneo) {
    if (torneo) return 0;
    if (hits >= ranks[4]) return 50;
    if (hits >= ranks[3]) return 35;
    if (hits >= ranks[2]) return 25;
    if (hits >= ranks[1]) return 15;
    if (hits >= ranks[0]) return 5;
    return 1;
}

int GameRules::Precision(int hits, int errors) {
    int answers = hits + errors;
    if (answers < 1) return 0;
    // In whole numbers, so 7 of 10 is 70 and never 69.99.
    return static_cast<int>(static_cast<long long>(hits) * 100 / answers);
}

float GameRules::Speed(float seconds, int hits, int errors) {
    int answers = hits + errors;
    if (answers < 1) return 0;
    return seconds / static_cast<float>(answers);
}

// True for 0, 3, 6 and so on up to 18.
bool GameRules::LevelIncrease(int oldLevel) {
    return oldLevel >= 0 && oldLevel <= 18 && oldLevel % 3 == 0;
}

// From level 10 with add 0.01 and max 1.05, level 12 gives 1.02 and level 15 onwards stays at
// 1.05.
std::optional<float> GameRules::MusicPitch(int nivel, int fromLevel, float add, float max) {
    if (nivel < fromLevel) return std::nullopt;
    return std::min(max, 1.0f + add * static_cast<float>(nivel - fromLevel));
}

float GameRules::AppPausePenalty(int softCloses) {
    return softCloses >= 0 ? static_cast<float>(softCloses) : 0;
}

int GameRules::LaunchGameId(int stored) {
    if (stored == 0) return 1;
    return std::abs(stored);
}

}  // namespace bix
