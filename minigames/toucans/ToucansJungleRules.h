#pragma once
#include <array>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace bix {

// One row of the ladder: board size, deflectors on the route and decoys off it, how long the
// deflectors show, and the ball's speed in board cells per second.
struct ToucansRow {
    int w = 3, h = 3;
    int keys = 1, decoys = 0;
    float fade = 1.5f;
    float speed = 1.25f;
};

// Directions of the route walker and of the ball: 0 down (row + 1), 1 up, 2 right (column + 1), 3 left.
enum ToucansDir : int { kDown = 0, kUp = 1, kRight = 2, kLeft = 3 };
// The sides of the slot ring, also the side a throw enters from.
enum ToucansSide : int { kTopSide = 0, kBottomSide = 1, kLeftSide = 2, kRightSide = 3 };

struct ToucansWalker {
    int x = 0, y = 0;  // column from the left, row from the top
    int dir = kDown;
};

struct ToucansDeflector {
    int x = 0, y = 0;
    bool plus = true;  // the facing: plus turns down to left, minus down to right
};

// A slot of the ring: top and bottom slots by column, left and right ones by row.
struct ToucansSlot {
    int side = kTopSide;
    int index = 0;
    bool operator==(const ToucansSlot&) const = default;
};

// The cells of the board: -1 free, 0 on the route, 1 holding a key deflector. Column-major like the
// boxes, 4 columns of 7 rows at most.
struct ToucansBoard {
    static constexpr int kCols = 4, kRows = 7;
    int w = 3, h = 3;
    std::array<std::array<int, kRows>, kCols> cells{};

    ToucansBoard() { Clear(); }
    ToucansBoard(int w_, int h_) : w(w_), h(h_) { Clear(); }
    void Clear();
    int& at(int x, int y) { return cells[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
    int at(int x, int y) const { return cells[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// The jungle board's pure rules: the ladder, the deflectors' turns, where a throw enters, the route and
// its decoys, and where the ball comes out.
class ToucansJungleRules {
public:
    static constexpr float kStartSpeed = 1.25f;  // the first throw of every game
    static constexpr int kRouteSteps = 100;      // a route that cannot place its deflectors ends here
    static constexpr int kDeflectorPool = 19;
    static constexpr int kBoxes = 28;
    // No route on the largest board is longer than about 50 cells, 50 s at the slowest speed; a flight
    // past this has lost its ball, and the clock that holds during flights must not hold for ever.
    static constexpr float kLostFlight = 60;

    static ToucansRow Row(int nivel);  // the ladder; 19 and above use the last row

    static int Turn(int dir, bool plus);  // the deflector table, as seen with y up
    static ToucansWalker Move(ToucansWalker w);
    static ToucansWalker Clamp(ToucansWalker w, int cols, int rows);
    // The last cell before the board's edge in the walker's direction.
    static bool LastBeforeEdge(const ToucansWalker& w, int cols, int rows);
    // On a border parallel to the motion, the facing that turns the ball into the board; none elsewhere.
    static std::optional<bool> FacingIntoBoard(const ToucansWalker& w, int cols, int rows);

    // Where a throw from `side` enters for the draw k (0 to w - 2 from top and bottom, 0 to h - 2 from
    // the sides): the walker's first cell and direction, and the slot the ball starts in.
    static ToucansWalker Entry(int side, int k, int cols, int rows);
    static ToucansSlot EntrySlot(int side, int k, int cols, int rows);

    // One route step at the walker's cell. `coin` in [0, 1] (below 0.5 the cell is a candidate),
    // `facing` the deflector's random facing should one go here. Returns the deflectors placed so far,
    // or `wanted` when the route is finished; placed deflectors are appended to `keys`.
    static int Step(ToucansBoard& b, ToucansWalker& w, int placed, int wanted, float coin, bool facing,
                    std::vector<ToucansDeflector>& keys);
    // After the route: every cell the ball really crosses is kept free of decoys too.
    static void MarkPath(ToucansBoard& b, ToucansWalker entry, const std::vector<ToucansDeflector>& keys);
    // The free cells, column by column and top to bottom.
    static std::vector<std::array<int, 2>> FreeCells(const ToucansBoard& b);

    // The slot the ball leaves through, following every deflector it meets from its entry.
    static ToucansSlot Exit(int cols, int rows, ToucansWalker entry,
                            const std::vector<ToucansDeflector>& all);
    static ToucansSlot ExitOf(const ToucansWalker& last);  // leaving the board from this cell and direction

    // Layout in board units (one cell is one unit), y up, centred on the board.
    static Vector2 CellPosition(int x, int y, int cols, int rows);
    static Vector2 SlotPosition(const ToucansSlot& s, int cols, int rows);
    static int BoxIndex(int x, int y, int rows) { return y + x * rows; }
    static float BoardScale(int nivel) { return nivel >= 3 ? 0.18f : 0.2f; }
};

}  // namespace bix
