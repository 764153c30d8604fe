#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace bix {

// The reply of "/UserData/firstdata": field 1 the balance, 2-10 the nine look slots in AvatarLook
// order, 11 "face" when linked, the last field the shield seconds left.
struct FirstDataReply {
    static constexpr size_t kMinFields = 13;

    int zanuis = 0;
    std::array<int, 9> look{};
    bool facebook = false;
    double shield = 0;

    // nullopt for an empty, short or non-numeric reply: nothing of it may reach the profile.
    static std::optional<FirstDataReply> Parse(std::string_view text);
};

}  // namespace bix
