/*
 * Places children in a grid by the bounds of what they draw, not by their origins. Reposition
 * works in two passes: it first measures every child, because column widths and row heights must
 * be known before anything moves, then walks the rows downwards and writes local positions.
 * ChildBounds does the measuring through the recursive Accumulate.
 */
#include "platform/ui/Table.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Drawable.h"

namespace bix {
namespace {
void Accumulate(Transform& t, Transform& frame, float& x0, float& y0, float& x1, float& y1, bool& any) {
    if (!t.gameObject().activeSelf()) return;
    for (auto& c : t.gameObject().components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        Vector2 cc, sz;
        if (!d || !d->enabled() || !d->LocalBounds(cc, sz)) continue;
        Vector2 h = sz * 0.5f;
        // All four corners are tested, because under a rotated descendant each of them can become
        // an extreme in frame's axes.
        for (Vector2 k : {Vector2{-h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}, Vector2{h.x, -h.y}}) {
            Vector3 p = frame.InverseTransformPoint(t.TransformPoint(Vector3(cc + k)));
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
            any = true;
        }
    }
    for (Transform* ch : t.children()) Accumulate(*ch, frame, x0, y0, x1, y1, any);
}
}  // namespace

bool Table::ChildBounds(Transform& t, Vector2& center, Vector2& size) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool any = false;
    // Measured in t's own frame, then offset by its local position (scale of t applies).
    Accumulate(t, t, x0, y0, x1, y1, any);
    if (!any) return false;
    Vector3 s = t.localScale;
    center = Vector2{(x0 + x1) * 0.5f * s.x, (y0 + y1) * 0.5f * s.y} + t.localPosition.xy();
    // The absolute scale keeps the size positive for a mirrored child; the centre above keeps the
    // sign, since mirroring does move it.
    size = {(x1 - x0) * std::fabs(s.x), (y1 - y0) * std::fabs(s.y)};
    return true;
}

void Table::Reposition() {
    repositionNow = false;
    auto kids = SortedChildren(transform(), sorting, hideInactive, compare);
    int n = static_cast<int>(kids.size());
    // At least one column even without children, so the division below never divides by zero.
    int cols = columns > 0 ? columns : std::max(n, 1);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows = (n + cols - 1) / cols;
    struct Cell {
        Vector2 offset, size;  // of the child's bounds relative to its own position
    };
    std::vector<Cell> cells(static_cast<size_t>(n));
    std::vector<float> colW(static_cast<size_t>(cols), 0), rowH(static_cast<size_t>(rows), 0);
    for (int i = 0; i < n; ++i) {
        Transform* k = kids[static_cast<size_t>(i)];
        Vector2 c, s;
        // A child that draws nothing gets a zero offset, so it is placed by its origin.
        if (!ChildBounds(*k, c, s)) c = k->localPosition.xy();
        cells[static_cast<size_t>(i)] = {c - k->localPosition.xy(), s};
        colW[static_cast<size_t>(i % cols)] = std::max(colW[static_cast<size_t>(i % cols)], s.x);
        rowH[static_cast<size_t>(i / cols)] = std::max(rowH[static_cast<size_t>(i / cols)], s.y);
    }
    float y = 0, width = 0;
    for (int r = 0; r < rows; ++r) {
        float x = 0;
        for (int c = 0; c < cols; ++c) {
            int i = r * cols + c;
            if (i >= n) break;
            const Cell& cell = cells[static_cast<size_t>(i)];
            // The child's bounds take the cell's top-left corner after padding.
            float left = x + padding.x, top = y - padding.y;
            Vector3& p = kids[static_cast<size_t>(i)]->localPosition;
            // With left 10, width 100 and offset 20, x is 10 + 50 - 20 = 40; the bounds' centre is
            // then at 60 and their left edge at 10.
            p.x = left + cell.size.x * 0.5f - cell.offset.x;
            p.y = top - cell.size.y * 0.5f - cell.offset.y;
            x += colW[static_cast<size_t>(c)] + padding.x * 2;
        }
        width = std::max(width, x);
        y -= rowH[static_cast<size_t>(r)] + padding.y * 2;
    }
    size_ = {width, -y};
}

}  // namespace bix
