/*
 * Builds a four-corner mesh from a sprite's local bounds, once, so later moves or colour changes
 * of the sprite are not followed.
 */
#include "core/ui/SVGgetMesh.h"

#include "platform/core/GameObject.h"
#include "platform/render/ColorMesh.h"
#include "platform/render/Sprite.h"

namespace bix {

void SVGgetMesh::Start() {
    Sprite* s = svg.get();
    if (!s) return;
    auto* mesh = GetComponent<ColorMesh>();
    if (!mesh) mesh = &gameObject().Add<ColorMesh>();
    Vector2 c, size;
    // Without bounds the mesh keeps what it held, though it may just have been added.
    if (!s->LocalBounds(c, size)) return;
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // The drawing's corners, from its object's space to this one's, in the quad's order.
    const Vector2 corners[4] = {
        {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y - hy}, {c.x - hx, c.y + hy}};
    mesh->vertices.clear();
    for (const Vector2& p : corners)
        mesh->vertices.push_back(
            transform().InverseTransformPoint(s->transform().TransformPoint(Vector3(p))).xy());
    // Corners 1 and 2 are the shared diagonal of the two triangles.
    mesh->triangles = {0, 1, 2, 2, 1, 3};
    mesh->colors.assign(4, s->color);
    mesh->sortingOrder = s->sortingOrder;
}

}  // namespace bix
