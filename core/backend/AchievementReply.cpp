/*
 * Yields both leading numbers or nothing; further fields are not looked at, so "2,40,x" gives
 * trophy 2 and interacciones 40.
 */
#include "core/backend/AchievementReply.h"

#include "core/backend/CommaReply.h"

namespace bix {

std::optional<AchievementReply> AchievementReply::Parse(std::string_view text) {
    CommaReply r(text);
    auto trophy = r.Int(0), count = r.Int(1);
    if (!trophy || !count) return std::nullopt;
    return AchievementReply{*trophy, *count};
}

}  // namespace bix
