/*
 * Tells no bean (both members -1) from an unreadable one (nullopt); "12.5,4" gives 12.5 seconds
 * and value 3.
 */
#include "core/backend/BeanReply.h"

#include "core/backend/CommaReply.h"

namespace bix {

std::optional<BeanReply> BeanReply::Parse(std::string_view text) {
    CommaReply r(text);
    if (r.field(0).size() <= 1) return BeanReply{};
    auto time = r.Real(0);
    auto valuePlusOne = r.Int(1);
    if (!time || !valuePlusOne) return std::nullopt;
    return BeanReply{*time, *valuePlusOne - 1};
}

}  // namespace bix
