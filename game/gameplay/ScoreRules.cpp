/*
 * Works out the score screens' texts and rewards from the arguments alone, with no stored state.
 */
#include "game/gameplay/ScoreRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bix {

// Each bound belongs to the next title: 4 gives gameOver_0, 5 gives gameOver_1.
std::string ScoreRules::TitleTerm(int z) {
    if (z < 5) return "Global/gameOver_0";
    if (z < 15) return "Global/gameOver_1";
    if (z < 25) return "Global/gameOver_2";
    if (z < 35) return "Global/gameOver_3";
    if (z < 50) return "Global/gameOver_4";
    return "Global/gameOver_5";
}

// The level check comes first, so at level 0 a reward of 3 stays 3 even in the tutorial; at level
// 1 it becomes 5.
ScoreGrant ScoreRules::Grant(int z, int playerLevel, bool tutorial) {
    if (playerLevel <= 0) return {z, 1};
    if (tutorial && z <= 4) z = 5;
    return {z, z > 1 ? 1 : 0};
}

std::string ScoreRules::EventTimeText(float seconds) {
    // 3725.9 seconds drop to 3725 and read "1:02:05".
    long total = std::max(0L, static_cast<long>(std::floor(seconds)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", total / 3600, total % 3600 / 60, total % 60);
    return buf;
}

float ScoreRules::EventTimeLeft(float stored, int played) {
    return std::max(0.0f, stored - static_cast<float>(played));
}

HighscoreLine ScoreRules::Highscore(int score, int stored) {
    // Equalling the stored score is not a new highscore.
    if (score > stored) return {"¡Nuevo highscore!", true};
    return {"Highscore: " + std::to_string(stored), false};
}

}  // namespace bix
