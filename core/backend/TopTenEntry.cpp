/*
 * Reads one ranking row out of a flat comma reply, giving up on the whole row if one number fails.
 */
#include "core/backend/TopTenEntry.h"

#include "core/backend/CommaReply.h"

namespace bix {

std::optional<TopTenEntry> TopTenEntry::Parse(const CommaReply& reply, size_t first) {
    // In a reply of 20 fields the last row can start at 12, since 12 + 8 = 20.
    if (first + kFields > reply.size()) return std::nullopt;
    TopTenEntry e;
    // The null holds the name's place, so index k stays equal to the field's offset.
    int* numbers[] = {&e.score,   nullptr,      &e.av_color_cuerpo, &e.av_color_mancha1, &e.av_color_mancha2,
                      &e.av_pelo, &e.av_cabeza, &e.av_disfraz};
    for (size_t k = 0; k < kFields; ++k) {
        if (!numbers[k]) continue;
        auto v = reply.Int(first + k);
        if (!v) return std::nullopt;
        *numbers[k] = *v;
    }
    e.name = CleanName(reply.field(first + 1));
    return e;
}

std::string TopTenEntry::CleanName(std::string_view raw) {
    std::string name;
    name.reserve(raw.size());
    for (char c : raw)
        if (c != '\r' && c != '\n') name += c;
    if (name == "vacio") name = "anonimus";
    return name;
}

}  // namespace bix
