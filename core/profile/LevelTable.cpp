/*
 * Looks up player levels in one constant table whose row index equals the level number, so a
 * lookup is either a scan over the starts or a direct index.
 */
#include "core/profile/LevelTable.h"

#include <algorithm>
#include <array>

namespace bix {
namespace {
// start, needed; the start of each level is the previous start plus what it needed.
constexpr std::array<LevelTable::Level, LevelTable::kLevels> kTable = {{
    {0, 0, 1},         {1, 1, 4},        {2, 5, 6},        {3, 11, 10},       {4, 21, 12},
    {5, 33, 16},       {6, 49, 20},      {7, 69, 25},      {8, 94, 30},       {9, 124, 50},
    {10, 174, 75},     {11, 249, 100},   {12, 349, 150},   {13, 499, 200},    {14, 699, 250},
    {15, 949, 350},    {16, 1299, 500},  {17, 1799, 750},  {18, 2549, 1000},  {19, 3549, 1250},
    {20, 4799, 1500},  {21, 6299, 1750}, {22, 8049, 2000}, {23, 10049, 3000}, {24, 13049, 5000},
    {25, 18049, 5000},
}};
}  // namespace

LevelTable::Level LevelTable::ForExp(int exp) {
    if (exp <= 0) return kTable[0];
    // Scanning down from the top, the first start not above exp wins: 10 gives level 2 (start 5),
    // 11 gives level 3, and totals past 18049 stay at level 25.
    for (int i = kLevels - 1; i > 0; --i)
        if (exp >= kTable[i].start) return kTable[i];
    return kTable[0];
}

LevelTable::Level LevelTable::At(int level) {
    return kTable[std::clamp(level, 0, kLevels - 1)];
}

int LevelTable::MaxLives(int level) {
    if (level >= 19) return 5;
    if (level >= 15) return 4;
    return 3;
}

}  // namespace bix
