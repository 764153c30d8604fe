#pragma once
#include <string_view>

namespace bix {

// The reply of "/Bixstyle/compravatar": "algo normal" is a refusal, an empty text a failed request,
// anything else grants the item.
enum class PurchaseReply { Failed, Refused, Granted };

PurchaseReply ParsePurchaseReply(std::string_view text);

}  // namespace bix
