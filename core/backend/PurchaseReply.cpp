/*
 * Sorts the trimmed answer to a wardrobe purchase into refusal, grant or failure, a grant being
 * any text that PurchaseBalance can read.
 */
#include "core/backend/PurchaseReply.h"

#include <charconv>

#include "core/backend/CommaReply.h"

namespace bix {

std::optional<int> PurchaseBalance(std::string_view text) {
    std::string_view body = CommaReply::Trim(text);
    if (body.empty() || body.size() > 10) return std::nullopt;
    // Rules out signs, so "-5" is no balance. Ten digits can still exceed int: from_chars rejects
    // 9999999999.
    for (char c : body)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return value;
}

PurchaseReply ParsePurchaseReply(std::string_view text) {
    std::string_view body = CommaReply::Trim(text);
    if (body == "algo normal") return PurchaseReply::Refused;
    return PurchaseBalance(body) ? PurchaseReply::Granted : PurchaseReply::Failed;
}

}  // namespace bix
