#pragma once
#include <optional>
#include <string_view>

namespace bix {

// The reply of "/Logros/get": field 0 the trophy tier reached, field 1 the progress count.
struct AchievementReply {
    int trophy = 0;
    int interacciones = 0;

    static std::optional<AchievementReply> Parse(std::string_view text);
};

}  // namespace bix
