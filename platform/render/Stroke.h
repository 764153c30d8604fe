#pragma once
#include <vector>

#include "platform/render/Drawable.h"

namespace bix {

// A line through a list of points (local units), of a given width, with round joins and round ends:
// chart lines and axes. Zero-length steps are skipped; a single point draws a dot.
class Stroke : public Drawable {
public:
    std::vector<Vector2> points;
    float width = 4;  // local units

    // The triangles of a stroke: vertices in local units, three indices a triangle. Pure, for tests.
    static void Tessellate(const std::vector<Vector2>& points, float width, std::vector<Vector2>& vertices,
                           std::vector<int>& triangles);

    void Draw(RenderContext& ctx) override;
    bool LocalBounds(Vector2& center, Vector2& size) const override;

private:
    std::vector<Vector2> vertices_, at_;
    std::vector<int> triangles_;
    std::vector<Color> colors_;
};

}  // namespace bix
