/*
 * Reads the profile numbers by position and gives up on the first bad one, so the caller gets a
 * complete reply or none.
 */
#include "core/backend/FirstDataReply.h"

#include "core/backend/CommaReply.h"

namespace bix {

std::optional<FirstDataReply> FirstDataReply::Parse(std::string_view text) {
    CommaReply r(text);
    if (r.size() < kMinFields) return std::nullopt;
    FirstDataReply out;
    auto zanuis = r.Int(1);
    // Counted from the end: index 12 in a reply of 13 fields, later in a longer one.
    auto shield = r.Real(r.size() - 1);
    if (!zanuis || !shield) return std::nullopt;
    out.zanuis = *zanuis;
    out.shield = *shield;
    for (size_t i = 0; i < out.look.size(); ++i) {
        auto slot = r.Int(2 + i);
        if (!slot) return std::nullopt;
        out.look[i] = *slot;
    }
    out.facebook = r.field(11) == "face";
    return out;
}

}  // namespace bix
