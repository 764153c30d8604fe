/*
 * Turns a list of points into triangles and draws them as one batch. Tessellate builds a quad for
 * each step and a disc for each point in local units; Draw then transforms the vertices and
 * submits them. The member vectors are scratch space refilled by each Draw, which saves allocating
 * them every time.
 */
#include "platform/render/Stroke.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"

namespace bix {

namespace {
constexpr float kPi = 3.14159265358979f;

// A disc of radius r around c as a fan; enough steps that its edge looks round at that size.
void Disc(Vector2 c, float r, std::vector<Vector2>& v, std::vector<int>& t) {
    // Radius 2 gives 3, raised to 8 steps; radius 10 gives 15; radius 22 gives 33, cut to 32.
    const int steps = std::clamp(static_cast<int>(r * 1.5f), 8, 32);
    const int centre = static_cast<int>(v.size());
    v.push_back(c);
    for (int i = 0; i < steps; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    for (int i = 0; i < steps; ++i) {
        t.push_back(centre);
        t.push_back(centre + 1 + i);
        // The modulo joins the last rim vertex back to the first, closing the disc.
        t.push_back(centre + 1 + (i + 1) % steps);
    }
}
}  // namespace

void Stroke::Tessellate(const std::vector<Vector2>& pts, float w, std::vector<Vector2>& v,
                        std::vector<int>& t) {
    v.clear();
    t.clear();
    // Written as !(w > 0) so that a NaN width is rejected too.
    if (pts.empty() || !(w > 0)) return;
    const float r = w * 0.5f;
    // The points that make a step, zero-length and non-finite ones dropped.
    std::vector<Vector2> p;
    for (const Vector2& q : pts) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
        // Compares with the last point kept, not the last one read, so the length divided by below
        // is never zero.
        if (p.empty() || std::hypot(q.x - p.back().x, q.y - p.back().y) > 1e-6f) p.push_back(q);
    }
    if (p.empty()) return;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const Vector2 a = p[i], b = p[i + 1];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        // The step's normal, scaled to half the width. From (0, 0) to (10, 0) with r 2 it is (0,
        // 2), giving corners at y 2 and -2.
        const Vector2 n{-(b.y - a.y) / len * r, (b.x - a.x) / len * r};
        const int base = static_cast<int>(v.size());
        v.push_back({a.x + n.x, a.y + n.y});
        v.push_back({a.x - n.x, a.y - n.y});
        v.push_back({b.x + n.x, b.y + n.y});
        v.push_back({b.x - n.x, b.y - n.y});
        t.insert(t.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    // Round joins and ends: a disc at every point covers the gaps between the steps' quads.
    for (const Vector2& q : p) Disc(q, r, v, t);
}

void Stroke::Draw(RenderContext& ctx) {
    Tessellate(points, width, vertices_, triangles_);
    if (triangles_.empty()) return;
    const Transform& tr = transform();
    at_.resize(vertices_.size());
    // The outline itself is transformed, so the object's scale also scales the line's width.
    for (size_t i = 0; i < vertices_.size(); ++i) at_[i] = tr.TransformPoint(Vector3(vertices_[i])).xy();
    colors_.assign(vertices_.size(), Color::white());
    ctx.FillGeometry(at_.data(), colors_.data(), static_cast<int>(at_.size()), triangles_.data(),
                     static_cast<int>(triangles_.size()), color);
}

// Skips non-finite points as Tessellate does; with none left it returns false and leaves the
// outputs untouched. Points (0, 0) and (10, 0) at width 4 give centre (5, 0) and size (14, 4), the
// round ends included.
bool Stroke::LocalBounds(Vector2& center, Vector2& size) const {
    bool any = false;
    Vector2 lo, hi;
    for (const Vector2& q : points) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
        lo = any ? Vector2{std::min(lo.x, q.x), std::min(lo.y, q.y)} : q;
        hi = any ? Vector2{std::max(hi.x, q.x), std::max(hi.y, q.y)} : q;
        any = true;
    }
    if (!any) return false;
    const float r = width * 0.5f;
    center = (lo + hi) * 0.5f;
    size = {hi.x - lo.x + 2 * r, hi.y - lo.y + 2 * r};
    return true;
}

}  // namespace bix
