/*
 * Bakes the position and tint of each enabled mesh into one vertex list in the group's own space.
 * This happens once, in Start, so a part moved or recoloured afterwards does not change the
 * picture.
 */
#include "core/ui/MeshGroup.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/ColorMesh.h"

namespace bix {

void MeshGroup::Start() {
    std::vector<ColorMesh*> parts;
    gameObject().GetComponentsInChildren<ColorMesh>(parts);
    ColorMesh* own = GetComponent<ColorMesh>();
    std::vector<Vector2> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (ColorMesh* m : parts) {
        if (!m->enabled()) continue;
        // Indices are shifted by the vertices already gathered: after a part with 4 vertices,
        // index 2 of the next part becomes 6.
        const int base = static_cast<int>(vertices.size());
        for (size_t i = 0; i < m->vertices.size(); ++i) {
            const Vector3 world = m->transform().TransformPoint(Vector3(m->vertices[i]));
            vertices.push_back(transform().InverseTransformPoint(world).xy());
            // Each part's tint goes into its vertices: the merged mesh draws untinted.
            const Color c = i < m->colors.size() ? m->colors[i] : Color::white();
            colors.push_back({c.r * m->color.r, c.g * m->color.g, c.b * m->color.b, c.a * m->color.a});
        }
        for (int t : m->triangles)
            if (t >= 0 && t < static_cast<int>(m->vertices.size())) triangles.push_back(base + t);
        if (m != own) m->set_enabled(false);
    }
    if (!own) own = &gameObject().Add<ColorMesh>();
    // The object's own mesh may be one of the parts, so it is overwritten only after the loop has
    // read it.
    own->vertices = std::move(vertices);
    own->colors = std::move(colors);
    own->triangles = std::move(triangles);
    // The own tint is already in the vertices; leaving 0.5 here would darken them to 0.25.
    own->color = Color::white();
}

}  // namespace bix
