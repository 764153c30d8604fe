#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/Space.h"

namespace bix {

// A rectangle (local units, centred on the object plus offset) outside of which nothing below this
// object is drawn or tapped. Scroll views clip their content with it.
class Clip : public Component {
public:
    Vector2 size{100, 100};
    Vector2 offset;
    ScreenRect ScreenBounds(Space space) const;
};

}  // namespace bix
