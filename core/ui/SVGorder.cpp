/*
 * Passes the order on only when it changes, cutting fractions: 3.7 sorts as 3.
 */
#include "core/ui/SVGorder.h"

#include "platform/render/Drawable.h"

namespace bix {

void SVGorder::Update() {
    if (order == last_order) return;
    for (auto& r : renderers)
        if (r) r->sortingOrder = static_cast<int>(order);
    last_order = order;
}

}  // namespace bix
