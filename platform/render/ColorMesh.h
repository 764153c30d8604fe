#pragma once
#include <vector>

#include "platform/render/Drawable.h"

namespace bix {

// A mesh of triangles with a colour on every vertex, blended across each face (backgrounds that fade
// from corner to corner). Vertices are in the object's local units; the drawable's colour tints it.
class ColorMesh : public Drawable {
public:
    std::vector<Vector2> vertices;
    std::vector<Color> colors;   // one per vertex; missing ones draw white
    std::vector<int> triangles;  // three vertex indices a face

    // A quad of the given size centred on the object, vertices in the order 0 bottom-right,
    // 1 top-right, 2 bottom-left, 3 top-left (the order corner colours are written in).
    static ColorMesh& AddQuad(GameObject& go, Vector2 size, Color all = Color::white());
    void SetQuad(Vector2 size);

    void Draw(RenderContext& ctx) override;
    bool PutLook(Look& look) const override {
        look.PutAll(vertices);
        look.PutAll(colors);
        look.PutAll(triangles);
        return true;
    }
    bool LocalBounds(Vector2& center, Vector2& size) const override;
};

}  // namespace bix
