#pragma once
#include <string_view>
#include <vector>

namespace bix {

// The reply of "/Bixstyle/iventario": the owned positions in one category's list, each followed by
// ",", so the last field (normally empty) is not a position. "vacio" or an empty text: none owned.
struct InventoryReply {
    std::vector<int> positions;  // as sent, in order; range checks are the caller's
    int skipped = 0;             // fields that were not numbers

    static InventoryReply Parse(std::string_view text);
};

}  // namespace bix
