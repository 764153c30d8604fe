/*
 * Draws the local bounds as one filled circle or rotated rectangle, scaled by the transform.
 */
#include "platform/render/Shape.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"

namespace bix {

void Shape::Draw(RenderContext& ctx) {
    const Transform& t = transform();
    Vector2 c, sz;
    LocalBounds(c, sz);
    Vector3 s = t.lossyScale();
    Vector2 at = t.TransformPoint(Vector3(c)).xy();
    // The radius takes only the y scale, so uneven scaling still gives a round circle.
    if (kind == Kind::Circle)
        ctx.FillCircle(at, sz.y * 0.5f * s.y, color);
    else
        ctx.FillRect(at, {sz.x * s.x, sz.y * s.y}, t.rotationZ(), color);
}

}  // namespace bix
