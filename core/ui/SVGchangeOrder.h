#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Drawable;

// Raises a group's sorting orders by an amount, and puts them back.
class SVGchangeOrder : public Component {
public:
    std::vector<Ref<Drawable>> renderers;
    std::vector<int> default_orders;
    void increase_order_by(int amount);
    void reset_orders();
    const MethodTable& Methods() const override;
};

}  // namespace bix
