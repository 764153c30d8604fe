/*
 * Gathers a parent's children for layout, then sorts them stably when asked.
 */
#include "platform/ui/LayoutSort.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace bix {

std::vector<Transform*> SortedChildren(const Transform& parent, LayoutSorting sorting, bool hideInactive,
                                       const std::function<bool(Transform*, Transform*)>& custom) {
    std::vector<Transform*> out;
    // Children awaiting destruction are skipped even when inactive ones are kept, so they take up
    // no place.
    for (Transform* c : parent.children())
        if (!c->gameObject().IsPendingDestroy() && (!hideInactive || c->gameObject().activeSelf()))
            out.push_back(c);
    // Names compare bytewise, so "Item10" precedes "Item2". Custom without a function keeps child
    // order.
    if (sorting == LayoutSorting::Name)
        std::stable_sort(out.begin(), out.end(), [](Transform* a, Transform* b) {
            return a->gameObject().name < b->gameObject().name;
        });
    else if (sorting == LayoutSorting::Custom && custom)
        std::stable_sort(out.begin(), out.end(), custom);
    return out;
}

}  // namespace bix
