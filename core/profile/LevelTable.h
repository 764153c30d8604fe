#pragma once

namespace bix {

// The 26 player levels: where each starts in total experience and how much it needs.
class LevelTable {
public:
    static constexpr int kLevels = 26;  // 0 to 25

    struct Level {
        int level;
        int start;   // first total of the level
        int needed;  // lvl_up_exp
    };

    // The level that holds a total; totals of 0 or less are level 0.
    static Level ForExp(int exp);
    static Level At(int level);  // clamped to 0..25

    // Lives capacity of a level: 3, then 4 from level 15, 5 from level 19.
    static int MaxLives(int level);
};

}  // namespace bix
