/*
 * Collects the numbers sent before the last comma and counts the unreadable ones.
 */
#include "core/backend/InventoryReply.h"

#include "core/backend/CommaReply.h"

namespace bix {

InventoryReply InventoryReply::Parse(std::string_view text) {
    InventoryReply out;
    std::string_view body = CommaReply::Trim(text);
    if (body.empty() || body == "vacio") return out;
    CommaReply r(text);
    // "3,x,7," gives positions 3 and 7 with skipped 1; a lone "5" gives none.
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        if (auto p = r.Int(i))
            out.positions.push_back(*p);
        else
            ++out.skipped;
    }
    return out;
}

}  // namespace bix
