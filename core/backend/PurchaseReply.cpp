#include "core/backend/PurchaseReply.h"

#include "core/backend/CommaReply.h"

namespace bix {

PurchaseReply ParsePurchaseReply(std::string_view text) {
    std::string_view body = CommaReply::Trim(text);
    if (body.empty()) return PurchaseReply::Failed;  // blanks alone are no answer either
    if (body == "algo normal") return PurchaseReply::Refused;
    return PurchaseReply::Granted;
}

}  // namespace bix
