/*
 * Blanks and a sign aside, the reply must be one integer: "120" gives 120, "120,5" nothing.
 */
#include "core/backend/ExpReply.h"

#include "core/backend/CommaReply.h"

namespace bix {

std::optional<ExpReply> ExpReply::Parse(std::string_view text) {
    auto v = CommaReply::ParseInt(text);
    if (!v) return std::nullopt;
    return ExpReply{*v};
}

}  // namespace bix
