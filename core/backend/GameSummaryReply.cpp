/*
 * Reads the totals, and in a reply of 88 fields or more also the ten rows and the rank. A reply of
 * 7 to 87 fields just leaves those out, but a longer one with a bad row or rank is refused whole,
 * totals included.
 */
#include "core/backend/GameSummaryReply.h"

#include "core/backend/CommaReply.h"

namespace bix {

std::optional<GameSummaryReply> GameSummaryReply::Parse(std::string_view text) {
    CommaReply r(text);
    if (r.size() < kTotals) return std::nullopt;
    auto hits = r.Int(0), errors = r.Int(1), best = r.Int(3), bestErrors = r.Int(4), global = r.Int(6);
    auto time = r.Real(2), bestTime = r.Real(5);
    if (!hits || !errors || !time || !best || !bestErrors || !bestTime || !global) return std::nullopt;
    GameSummaryReply out;
    out.aciertosTotales = *hits;
    out.erroresTotales = *errors;
    out.tiempoTotal = *time;
    out.highscore = *best;
    out.best_errores = *bestErrors;
    out.best_tiempo = *bestTime;
    out.global_highscore = *global;
    if (r.size() < kFullFields) return out;

    std::array<TopTenEntry, 10> rows;
    for (size_t j = 0; j < rows.size(); ++j) {
        // Rows are 8 fields wide: row 0 starts at field 7, row 1 at 15 and row 9 at 79, right
        // before the rank at 87.
        auto row = TopTenEntry::Parse(r, kTopTenFirst + j * TopTenEntry::kFields);
        if (!row) return std::nullopt;
        rows[j] = std::move(*row);
    }
    auto rank = r.Int(kRankField);
    if (!rank) return std::nullopt;
    out.top10 = std::move(rows);
    out.rank_pos = *rank;
    return out;
}

}  // namespace bix
