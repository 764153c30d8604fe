#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace bix {

// The prison game's pure rules: the level table, the targets per level, the light-on time, the time a
// mission's rescues add, the board's spacing, the placing of the targets and the touch box of a
// prisoner.
class PrisonBreakRules {
public:
    struct Row {
        int hits;
        float perError;
    };
    static const std::vector<Row>& Levels();  // 19 rows, 0 s per hit

    static int TargetsFor(int nivel, int previous);  // Balance: 1, 1, 2, ... 9; above 16 it keeps `previous`
    static float ShowTime(float show, float minus, int nivel);               // at the start: no floor
    static float ShowTime(float show, float minus, float floor, int nivel);  // at a level-up
    static float Prorate(float current, float change, float floor);          // at a level-up
    // What one rescue adds: a mission's total shared among the targets placed; nothing without targets.
    static float PerRescue(float prorate, int placed);

    struct Spacing {
        float v, h, first;
    };
    static Spacing SpacingFor(int columns, int shelves);  // rows 1.7 / (r + 1); columns by c >= 4
    static float RowY(float v, int shelf) { return 0.9f - v - v * static_cast<float>(shelf); }
    static float ShelfY(float v, int shelf) { return RowY(v, shelf) - 0.07f; }

    // The layout in use at `nivel` with `layouts` of them: the level's own, or the last one past them.
    static int LayoutFor(int nivel, int layouts);

    // Places up to `count` targets on a board of `columns` x `shelves` with a budget of 1000 tries that
    // grows by 100 at every target placed; `draw(n)` gives an integer in [0, n). Column first, then shelf.
    static std::vector<std::pair<int, int>> PlaceTargets(int columns, int shelves, int count,
                                                         const std::function<int(int)>& draw);

    // Whether a touch lies on a prisoner standing at `at` in a row of x scale `s`: 0.13 s each side of
    // its x, from its feet up to 0.25 s.
    static bool Inside(Vector2 at, float s, Vector2 touch);

    // A colour index of a pack of `size` other than `correct`, from a draw in [0, size - 1).
    static int OtherColor(int size, int correct, int draw);
};

}  // namespace bix
