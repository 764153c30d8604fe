/*
 * Converts the wardrobe stock entries shared with the local service into profile items, whether
 * read from a named list or from text.
 */
#include "core/profile/AvatarItem.h"

#include "localservice/WardrobeStock.h"

namespace bix {

namespace {
std::vector<AvatarItem> Items(const std::vector<StockEntry>& entries) {
    std::vector<AvatarItem> out;
    out.reserve(entries.size());
    for (const StockEntry& e : entries) {
        // The index is the count of items so far, so the third entry gets 2; owned stays false
        // here.
        AvatarItem it(e.price, e.isNew, static_cast<int>(out.size()), e.isAvailable);
        it.order = e.order;
        out.push_back(std::move(it));
    }
    return out;
}
}  // namespace

std::vector<AvatarItem> AvatarStock::Load(const std::string& list) {
    return Items(WardrobeStock::Load(list));
}

std::vector<AvatarItem> AvatarStock::Parse(const std::string& json, const std::string& origin) {
    return Items(WardrobeStock::Parse(json, origin));
}

}  // namespace bix
