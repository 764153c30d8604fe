/*
 * Places the sorted children in cells by index, filling a line of `per` cells before starting the
 * next.
 */
#include "platform/ui/Grid.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace bix {

void Grid::Reposition() {
    repositionNow = false;
    auto kids = SortedChildren(transform(), sorting, hideInactive, compare);
    int n = static_cast<int>(kids.size());
    // At least 1, so an empty grid does not divide by zero below.
    int per = maxPerLine > 0 ? maxPerLine : std::max(n, 1);
    // Rounds up: 7 children at 3 per line make (7 + 2) / 3 = 3 lines.
    int lines = (n + per - 1) / per;
    int alongMax = std::min(n, per);
    float ox = 0, oy = 0;
    if (centered && n > 0) {
        int cols = arrangement == Arrangement::Horizontal ? alongMax : lines;
        int rows = arrangement == Arrangement::Horizontal ? lines : alongMax;
        // Three columns of width 200 start at -200, giving -200, 0 and 200.
        ox = -(static_cast<float>(cols) - 1) * cellWidth * 0.5f;
        oy = (static_cast<float>(rows) - 1) * cellHeight * 0.5f;
    }
    for (int i = 0; i < n; ++i) {
        int along = i % per, line = i / per;
        int col = arrangement == Arrangement::Horizontal ? along : line;
        int row = arrangement == Arrangement::Horizontal ? line : along;
        Vector3& p = kids[static_cast<size_t>(i)]->localPosition;
        p.x = ox + static_cast<float>(col) * cellWidth;
        p.y = oy - static_cast<float>(row) * cellHeight;
    }
}

}  // namespace bix
