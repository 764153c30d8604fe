#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Drawable;

// Gives a group of drawings one sorting order, which animations write into `order`.
class SVGorder : public Component {
public:
    std::vector<Ref<Drawable>> renderers;
    float order = 0;
    float last_order = 0;
    void Update() override;
};

}  // namespace bix
