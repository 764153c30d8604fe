#pragma once
#include "platform/render/Drawable.h"

namespace bix {

// A filled rectangle or circle (the circle's diameter is size.y), tinted by its colour.
class Shape : public Widget {
public:
    enum class Kind { Rect, Circle };
    Kind kind = Kind::Rect;

    Shape() = default;
    Shape(Kind k, Vector2 sz, Color c) : kind(k) {
        size = sz;
        color = c;
    }
    void Draw(RenderContext& ctx) override;
    bool PutLook(Look& look) const override {
        PutWidget(look);
        look.Put(kind);
        return true;
    }
    bool MayCover() const override { return kind == Kind::Rect && color.A8() == 255; }
};

}  // namespace bix
