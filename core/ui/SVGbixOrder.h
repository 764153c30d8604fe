#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Drawable;

// The mascot rig's left and right parts each take their sorting order when it changes, so a turn can
// bring one side in front.
class SVGbixOrder : public Component {
public:
    std::vector<Ref<Drawable>> left_parts, right_parts;
    float left_order = 0, right_order = 0;
    float last_Lorder = 0, last_Rorder = 0;
    void Update() override;
};

}  // namespace bix
