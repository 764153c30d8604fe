#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Drawable;

// Hides its drawings while it is scrolled above a height, and shows them again below it.
class SVGscroll_hide : public Component {
public:
    std::vector<Ref<Drawable>> SVGs;
    float y = 0;
    bool activ = true;
    void Update() override;
};

}  // namespace bix
