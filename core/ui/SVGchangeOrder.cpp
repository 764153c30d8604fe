/*
 * Shifts the sorting orders in place, so repeated raises add up until reset_orders writes the
 * defaults back.
 */
#include "core/ui/SVGchangeOrder.h"

#include "platform/render/Drawable.h"

namespace bix {

void SVGchangeOrder::increase_order_by(int amount) {
    for (auto& r : renderers)
        if (r) r->sortingOrder += amount;
}

void SVGchangeOrder::reset_orders() {
    // Pairs by index and stops at the shorter list: with three drawings and two defaults, the
    // third keeps its order.
    for (size_t i = 0; i < renderers.size() && i < default_orders.size(); ++i)
        if (renderers[i]) renderers[i]->sortingOrder = default_orders[i];
}

const MethodTable& SVGchangeOrder::Methods() const {
    static const MethodTable table = MethodTable::Of<SVGchangeOrder>({
        {"increase_order_by", &SVGchangeOrder::increase_order_by},
        {"reset_orders", &SVGchangeOrder::reset_orders},
    });
    return table;
}

}  // namespace bix
