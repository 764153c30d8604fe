#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Drawable;

// Paints a group of drawings one colour drawn at random when it starts.
class SVGcolorizeOnStart : public Component {
public:
    std::vector<Ref<Drawable>> SVG_toColor;
    std::vector<Color> toColors;
    void Start() override;
};

}  // namespace bix
