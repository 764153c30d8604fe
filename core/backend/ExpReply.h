#pragma once
#include <optional>
#include <string_view>

namespace bix {

// The reply of "/UserData/exp" with tipo "get": the total experience.
struct ExpReply {
    int exp = 0;

    // nullopt unless the whole reply is one integer: a garbled reply must never read as 0, which
    // would wipe the player's experience when it is posted back.
    static std::optional<ExpReply> Parse(std::string_view text);
};

}  // namespace bix
