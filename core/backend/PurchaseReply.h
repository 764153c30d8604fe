#pragma once
#include <optional>
#include <string_view>

namespace bix {

// The reply of "/Bixstyle/compravatar": "algo normal" is a refusal; the new balance, a decimal integer
// of 0 or more, grants the item; anything else (empty, a failed request, text that is not a balance)
// is a failure that grants nothing.
enum class PurchaseReply { Failed, Refused, Granted };

PurchaseReply ParsePurchaseReply(std::string_view text);
// The balance of a granting reply; nullopt for any other.
std::optional<int> PurchaseBalance(std::string_view text);

}  // namespace bix
