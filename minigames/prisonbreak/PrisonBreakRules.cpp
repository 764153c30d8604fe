/*
 * Computes the prison game's numbers and positions from the arguments alone: difficulty per level,
 * times, board spacing, target cells and touch hits. Nothing is remembered between calls except
 * constant tables, and chance comes in only through the caller's draws, so equal inputs give equal
 * results.
 */
#include "minigames/prisonbreak/PrisonBreakRules.h"

#include <algorithm>

namespace bix {

const std::vector<PrisonBreakRules::Row>& PrisonBreakRules::Levels() {
    static const std::vector<Row> rows = {
        {2, 0.75f},  {1, 0.8f},  {2, 0.85f},  {4, 0.9f},   {4, 0.95f},  {6, 1.0f},   {6, 1.05f},
        {8, 1.1f},   {8, 1.15f}, {10, 1.2f},  {10, 1.25f}, {12, 1.3f},  {12, 1.35f}, {14, 1.4f},
        {21, 1.45f}, {32, 1.5f}, {36, 1.55f}, {36, 1.6f},  {36, 1.65f},
    };
    return rows;
}

int PrisonBreakRules::TargetsFor(int nivel, int previous) {
    static const int table[] = {1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9};
    if (nivel < 0) return table[0];
    // The table covers levels 0 to 16; this limit must move with its length or the lookup would
    // run past the end.
    if (nivel > 16) return previous;  // Balance
    return table[nivel];
}

float PrisonBreakRules::ShowTime(float show, float minus, int nivel) {
    return show - minus * static_cast<float>(nivel);
}

float PrisonBreakRules::ShowTime(float show, float minus, float floor, int nivel) {
    // With 3, 0.1 and a floor of 1.2, level 10 gives 2 s and level 18 reaches the floor.
    return std::max(floor, ShowTime(show, minus, nivel));
}

float PrisonBreakRules::Prorate(float current, float change, float floor) {
    return std::max(floor, current + change);
}

float PrisonBreakRules::PerRescue(float prorate, int placed) {
    return placed > 0 ? prorate / static_cast<float>(placed) : 0;
}

PrisonBreakRules::Spacing PrisonBreakRules::SpacingFor(int c, int r) {
    Spacing s;
    s.v = 1.7f / static_cast<float>(r + 1);
    // Columns are centred on x 0. Three give a step of 0.35 from -0.35 (-0.35, 0, 0.35); four use
    // the wider span, a step of 0.32 from -0.48 to 0.48.
    if (c >= 4) {
        s.h = 1.6f / static_cast<float>(c + 1);
        s.first = s.h - 0.8f;
    } else {
        s.h = 1.4f / static_cast<float>(c + 1);
        s.first = s.h - 0.7f;
    }
    return s;
}

int PrisonBreakRules::LayoutFor(int nivel, int layouts) {
    // Must come before the clamp, whose upper bound would otherwise fall below its lower one.
    if (layouts <= 0) return 0;
    return std::clamp(nivel, 0, layouts - 1);
}

std::vector<std::pair<int, int>> PrisonBreakRules::PlaceTargets(int columns, int shelves, int count,
                                                                const std::function<int(int)>& draw) {
    std::vector<std::pair<int, int>> placed;
    if (columns <= 0 || shelves <= 0) return placed;
    // The budget ends the loop when `count` exceeds the free cells. On a 1 x 1 board with count 2,
    // the first draw leaves 1099 tries; all repeat that cell, and one target is returned.
    int budget = 1000;
    while (budget >= 1 && count > 0) {
        int col = draw(columns);
        int shelf = draw(shelves);
        budget -= 1;
        if (std::find(placed.begin(), placed.end(), std::pair{col, shelf}) != placed.end()) continue;
        placed.emplace_back(col, shelf);
        count -= 1;
        budget += 100;
    }
    return placed;
}

bool PrisonBreakRules::Inside(Vector2 at, float s, Vector2 t) {
    return t.x >= at.x - 0.13f * s && t.x <= at.x + 0.13f * s && t.y >= at.y && t.y <= at.y + 0.25f * s;
}

int PrisonBreakRules::OtherColor(int size, int correct, int draw) {
    if (size <= 1) return 0;
    // Skips over `correct`: with size 4 and correct 1, draws 0, 1, 2 give 0, 2, 3.
    return draw >= correct ? draw + 1 : draw;
}

}  // namespace bix
