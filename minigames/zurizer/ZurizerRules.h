#pragma once
#include <vector>

namespace bix {

// One row of the ladder: the eggs of a board, the rows and columns in use, the boards a level takes,
// whether every shown egg lies on one side, the seconds budgeted per board and those an error costs.
struct ZurizerRow {
    int eggs = 2, rows = 4, cols = 4, boards = 1;
    bool one_side = true;
    float tiempo_round = 3.5f;
    float error = 0.5f;
};

// A hole of the 8 x 6 field, row 0 at the top, column 0 at the left.
struct ZurizerCell {
    int row = 0, col = 0;
    bool operator==(const ZurizerCell&) const = default;
};

// One planted pair: the hole that shows the egg with its flag, the mirror hole to dig, the design.
struct ZurizerPair {
    ZurizerCell flag, correct;
    int design = 0;
};

// The mirror field's pure rules: the ladder, the level row each board writes, the lines of holes on
// either side of the axis, and the planting of a board.
class ZurizerRules {
public:
    static constexpr int kRows = 8, kCols = 6;

    static ZurizerRow Row(int nivel);  // the ladder; 20 and above the last row
    static int HitsNeeded(const ZurizerRow& r) { return r.eggs * r.boards; }  // every egg of every board
    static float SecondsPerHit(const ZurizerRow& r);  // (seconds per board / eggs + 0.052) x 1.2

    // The mirror of a hole across the axis between rows 3 and 4 or columns 2 and 3.
    static ZurizerCell Mirror(ZurizerCell c, bool horizontal);
    // Line k (1 nearest the axis) on one side, in mirror order: rows above (first) or below the
    // horizontal axis, columns left (first) or right of the vertical one; only holes in use.
    static std::vector<ZurizerCell> Line(bool horizontal, bool firstSide, int k, int rows, int cols);
    static int LineCount(bool horizontal, int rows, int cols);  // lines in use on each side
    static bool InUse(ZurizerCell c, int rows, int cols);       // inside the middle rows x cols

    // Plants a board with the game's random draws: the side that shows the eggs (a draw above 50 puts
    // them top or left), then per egg its design, line, hole and, with one_side off, its own side.
    static std::vector<ZurizerPair> Plant(bool horizontal, const ZurizerRow& row, int designs);
};

}  // namespace bix
