/*
 * Copies each side's order into its drawings only when it differs from the last one applied. The
 * float is cut to an integer, so 2.9 sorts as 2.
 */
#include "core/ui/SVGbixOrder.h"

#include "platform/render/Drawable.h"

namespace bix {

void SVGbixOrder::Update() {
    if (left_order != last_Lorder) {
        for (auto& r : left_parts)
            if (r) r->sortingOrder = static_cast<int>(left_order);
        last_Lorder = left_order;
    }
    if (right_order != last_Rorder) {
        for (auto& r : right_parts)
            if (r) r->sortingOrder = static_cast<int>(right_order);
        last_Rorder = right_order;
    }
}

}  // namespace bix
