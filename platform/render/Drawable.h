#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Look.h"

namespace bix {

class RenderContext;

// Anything the renderer draws. Drawing order: world before UI, then sorting layer, then sorting order,
// then place in the tree (children over parents, later siblings over earlier ones).
class Drawable : public Component {
public:
    int sortingLayer = 0;  // see SortingLayers
    int sortingOrder = 0;
    Color color = Color::white();  // multiplies the drawing; alpha fades it

    float alpha() const { return color.a; }
    void set_alpha(float a) { color.a = a; }

    // Draws at the object's transform; the context is already set to this drawable's space and clip.
    virtual void Draw(RenderContext& ctx) = 0;

    // Local bounds (centre and size in local units) for layout and taps; false when it has none.
    virtual bool LocalBounds(Vector2& center, Vector2& size) const { return false; }

    // Puts what this drawable's picture depends on beyond its transform, colour, sorting and clip
    // (the renderer puts those); false when it cannot tell, and then a window draws every frame.
    virtual bool PutLook(Look& look) const { return false; }

    // Whether its next Draw may paint a box opaque whatever lies under it (a flat opaque fill, a
    // drawing whose raster has no transparent pixel, at full alpha): the renderer then looks at what
    // it draws (see Renderer, covers). Text, meshes and particles never do.
    virtual bool MayCover() const { return false; }
};

// A drawable with a size and a pivot (0..1 within its rectangle; 0.5, 0.5 is the centre).
class Widget : public Drawable {
public:
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    bool LocalBounds(Vector2& center, Vector2& sz) const override {
        center = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
        sz = size;
        return true;
    }

protected:
    void PutWidget(Look& look) const {
        look.Put(size);
        look.Put(pivot);
    }
};

}  // namespace bix
