/*
 * Draws a coloured triangle mesh: Draw() moves the local vertices into world space with the
 * Transform and passes them to the render context with one colour per vertex.
 */
#include "platform/render/ColorMesh.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"

namespace bix {

ColorMesh& ColorMesh::AddQuad(GameObject& go, Vector2 size, Color all) {
    auto& m = go.Add<ColorMesh>();
    m.SetQuad(size);
    m.colors.assign(4, all);
    return m;
}

void ColorMesh::SetQuad(Vector2 size) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    vertices = {{hx, -hy}, {hx, hy}, {-hx, -hy}, {-hx, hy}};
    // Both triangles share the edge between vertices 1 and 2.
    triangles = {0, 1, 2, 2, 1, 3};
    // Keeps vertex colours set earlier and fills only new entries with white.
    colors.resize(4, Color::white());
}

void ColorMesh::Draw(RenderContext& ctx) {
    if (vertices.empty()) return;
    const Transform& t = transform();
    std::vector<Vector2> at(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) at[i] = t.TransformPoint(Vector3(vertices[i])).xy();
    std::vector<Color> c(vertices.size(), Color::white());
    // FillGeometry gets a single vertex count for both arrays, so a short colour list is padded
    // with white and extra entries are left out.
    std::copy_n(colors.begin(), std::min(colors.size(), c.size()), c.begin());
    ctx.FillGeometry(at.data(), c.data(), static_cast<int>(at.size()), triangles.data(),
                     static_cast<int>(triangles.size()), color);
}

bool ColorMesh::LocalBounds(Vector2& center, Vector2& size) const {
    if (vertices.empty()) return false;
    Vector2 lo = vertices.front(), hi = vertices.front();
    for (const Vector2& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    center = (lo + hi) * 0.5f;
    size = hi - lo;
    return true;
}

}  // namespace bix
