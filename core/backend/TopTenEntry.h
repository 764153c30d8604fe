#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bix {

class CommaReply;

// One ranking row: eight consecutive fields of a game summary (and of the ranking replies that
// share its layout).
struct TopTenEntry {
    static constexpr size_t kFields = 8;

    int score = 0;
    std::string name;
    int av_color_cuerpo = 0;
    int av_color_mancha1 = 0;
    int av_color_mancha2 = 0;
    int av_pelo = 0;
    int av_cabeza = 0;
    int av_disfraz = 0;

    // The row starting at field `first`; nullopt when it runs past the reply or a number does not parse.
    static std::optional<TopTenEntry> Parse(const CommaReply& reply, size_t first);
    // Line breaks removed; the server's "vacio" (no name) shows as "anonimus".
    static std::string CleanName(std::string_view raw);
};

}  // namespace bix
