#include "minigames/toucans/ToucansJungleRules.h"

#include <algorithm>

namespace bix {

void ToucansBoard::Clear() {
    for (auto& col : cells) col.fill(-1);
}

ToucansRow ToucansJungleRules::Row(int nivel) {
    static const ToucansRow kRows[] = {
        {3, 3, 1, 0, 1.5f, kStartSpeed},  // reached only at the start, where the start speed applies
        {3, 3, 1, 0, 1.5f, 1.0f},        {3, 3, 1, 1, 1.6f, 1.25f}, {3, 3, 2, 0, 1.7f, 1.3f},
        {3, 4, 2, 1, 1.8f, 1.35f},       {3, 4, 3, 0, 1.9f, 1.4f},  {3, 4, 2, 2, 2.0f, 1.45f},
        {4, 4, 3, 1, 2.1f, 1.5f},        {4, 4, 3, 2, 2.2f, 1.55f}, {4, 4, 4, 0, 2.3f, 1.6f},
        {4, 4, 4, 1, 2.4f, 1.65f},       {4, 5, 3, 2, 2.5f, 1.7f},  {4, 5, 4, 2, 2.6f, 1.75f},
        {4, 5, 4, 3, 2.7f, 1.8f},        {4, 5, 5, 3, 2.7f, 1.85f}, {4, 6, 5, 3, 2.7f, 1.86f},
        {4, 6, 5, 4, 2.8f, 1.87f},       {4, 6, 6, 4, 2.8f, 1.89f}, {4, 6, 6, 5, 2.8f, 1.9f},
        {4, 6, 6, 7, 2.85f, 1.95f},
    };
    constexpr int kLast = static_cast<int>(std::size(kRows)) - 1;
    return kRows[std::clamp(nivel, 0, kLast)];  // the ladder's rows; 19 and above the last
}

int ToucansJungleRules::Turn(int dir, bool plus) {
    switch (dir) {
        case kDown:
            return plus ? kLeft : kRight;
        case kUp:
            return plus ? kRight : kLeft;
        case kRight:
            return plus ? kUp : kDown;
        default:
            return plus ? kDown : kUp;  // left
    }  // the deflector table: a plus deflector is "/" with y up, a minus one "\"
}

ToucansWalker ToucansJungleRules::Move(ToucansWalker w) {
    switch (w.dir) {
        case kDown:
            ++w.y;
            break;
        case kUp:
            --w.y;
            break;
        case kRight:
            ++w.x;
            break;
        default:
            --w.x;
            break;
    }
    return w;  // one cell on; rows count from the top
}

ToucansWalker ToucansJungleRules::Clamp(ToucansWalker w, int cols, int rows) {
    w.x = std::clamp(w.x, 0, cols - 1);
    w.y = std::clamp(w.y, 0, rows - 1);
    return w;  // the walker never leaves the board
}

bool ToucansJungleRules::LastBeforeEdge(const ToucansWalker& w, int cols, int rows) {
    switch (w.dir) {
        case kDown:
            return w.y == rows - 1;
        case kUp:
            return w.y == 0;
        case kRight:
            return w.x == cols - 1;
        default:
            return w.x == 0;
    }  // the cell before the edge in the direction of motion always takes a deflector when free
}

std::optional<bool> ToucansJungleRules::FacingIntoBoard(const ToucansWalker& w, int cols, int rows) {
    int want = -1;
    if (w.dir == kDown || w.dir == kUp) {
        if (w.x == 0)
            want = kRight;
        else if (w.x == cols - 1)
            want = kLeft;
    } else {
        if (w.y == 0)
            want = kDown;
        else if (w.y == rows - 1)
            want = kUp;
    }
    if (want < 0) return std::nullopt;
    return Turn(w.dir, true) == want;  // a border parallel to the motion turns the ball inward
}

ToucansWalker ToucansJungleRules::Entry(int side, int k, int cols, int rows) {
    switch (side) {
        case kTopSide:
            return {k, 0, kDown};
        case kBottomSide:
            return {k, rows - 1, kUp};
        case kLeftSide:
            return {0, rows - 1 - k, kRight};
        default:
            return {cols - 1, rows - 1 - k, kLeft};
    }  // the entry table; side throws count k from the bottom row
}

ToucansSlot ToucansJungleRules::EntrySlot(int side, int k, int cols, int rows) {
    ToucansWalker w = Entry(side, k, cols, rows);
    return {side, side == kTopSide || side == kBottomSide ? w.x : w.y};  // the ball waits in its entry slot
}

int ToucansJungleRules::Step(ToucansBoard& b, ToucansWalker& w, int placed, int wanted, float coin,
                             bool facing, std::vector<ToucansDeflector>& keys) {
    const bool candidate = coin < 0.5f || LastBeforeEdge(w, b.w, b.h);
    if (candidate && b.at(w.x, w.y) == -1) {
        bool plus = facing;
        // The last key deflector keeps its random facing, so the route may end anywhere.
        if (placed != wanted - 1)
            if (auto inward = FacingIntoBoard(w, b.w, b.h)) plus = *inward;
        w.dir = Turn(w.dir, plus);
        b.at(w.x, w.y) = 1;
        keys.push_back({w.x, w.y, plus});
        ++placed;
    } else if (b.at(w.x, w.y) != 1) {
        b.at(w.x, w.y) = 0;
    }
    w = Clamp(Move(w), b.w, b.h);
    if (placed < wanted && b.at(w.x, w.y) <= 0) return placed;
    // Finished: every deflector is placed, or the walk ran into one. The rest straight ahead is route.
    for (ToucansWalker c = w; b.inside(c.x, c.y); c = Move(c))
        if (b.at(c.x, c.y) == -1) b.at(c.x, c.y) = 0;
    return wanted;  // one route step; a finished route returns what was wanted
}

void ToucansJungleRules::MarkPath(ToucansBoard& b, ToucansWalker w,
                                  const std::vector<ToucansDeflector>& keys) {
    for (int guard = 0; guard < 4 * ToucansBoard::kCols * ToucansBoard::kRows && b.inside(w.x, w.y);
         ++guard) {
        if (b.at(w.x, w.y) == -1) b.at(w.x, w.y) = 0;
        for (const ToucansDeflector& d : keys)
            if (d.x == w.x && d.y == w.y) w.dir = Turn(w.dir, d.plus);
        w = Move(w);
    }  // decoys stay off every cell the ball really crosses, also past a turn the walk never took
}

std::vector<std::array<int, 2>> ToucansJungleRules::FreeCells(const ToucansBoard& b) {
    std::vector<std::array<int, 2>> out;
    for (int x = 0; x < b.w; ++x)
        for (int y = 0; y < b.h; ++y)
            if (b.at(x, y) == -1) out.push_back({x, y});
    return out;  // the cells a decoy may take, column by column, top to bottom
}

ToucansSlot ToucansJungleRules::ExitOf(const ToucansWalker& w) {
    switch (w.dir) {
        case kDown:
            return {kBottomSide, w.x};
        case kUp:
            return {kTopSide, w.x};
        case kRight:
            return {kRightSide, w.y};
        default:
            return {kLeftSide, w.y};
    }  // the slot beyond the edge the ball leaves by
}

ToucansSlot ToucansJungleRules::Exit(int cols, int rows, ToucansWalker w,
                                     const std::vector<ToucansDeflector>& all) {
    const ToucansBoard shape(cols, rows);
    for (int guard = 0; guard < 4 * cols * rows + 4; ++guard) {
        for (const ToucansDeflector& d : all)
            if (d.x == w.x && d.y == w.y) {
                w.dir = Turn(w.dir, d.plus);
                break;
            }
        ToucansWalker next = Move(w);
        if (!shape.inside(next.x, next.y)) break;
        w = next;
    }
    return ExitOf(w);  // the ball follows every deflector it meets, key or decoy
}

Vector2 ToucansJungleRules::CellPosition(int x, int y, int cols, int rows) {
    const float xx = static_cast<float>(cols - 1) * 0.5f, yy = static_cast<float>(rows - 1) * 0.5f;
    return {static_cast<float>(x) - xx, yy - static_cast<float>(y)};  // box centres, y up
}

Vector2 ToucansJungleRules::SlotPosition(const ToucansSlot& s, int cols, int rows) {
    const float xx = static_cast<float>(cols - 1) * 0.5f, yy = static_cast<float>(rows - 1) * 0.5f;
    const float xx1 = static_cast<float>(cols + 1) * 0.5f, yy1 = static_cast<float>(rows + 1) * 0.5f;
    const float i = static_cast<float>(s.index);
    switch (s.side) {
        case kTopSide:
            return {i - xx, yy1};
        case kBottomSide:
            return {i - xx, -yy1};
        case kLeftSide:
            return {-xx1, yy - i};
        default:
            return {xx1, yy - i};
    }  // the slot ring one cell outside the boxes
}

}  // namespace bix
