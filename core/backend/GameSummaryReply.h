#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "core/backend/TopTenEntry.h"

namespace bix {

// The reply of "/UserData/resumenJuego": one player's totals for one game, then (when the reply is
// long enough) the game's all-time top ten and the player's rank.
struct GameSummaryReply {
    static constexpr size_t kTotals = 7;
    static constexpr size_t kTopTenFirst = 7;
    static constexpr size_t kRankField = kTopTenFirst + 10 * TopTenEntry::kFields;  // 87
    static constexpr size_t kFullFields = kRankField + 1;                           // 88

    int aciertosTotales = 0;
    int erroresTotales = 0;
    double tiempoTotal = 0;
    int highscore = 0;
    int best_errores = 0;
    double best_tiempo = 0;
    int global_highscore = 0;

    // Present only when the reply carries all ten rows and the rank.
    std::optional<std::array<TopTenEntry, 10>> top10;
    int rank_pos = 0;

    // nullopt for an empty or short reply, or one whose totals, rows or rank do not parse.
    static std::optional<GameSummaryReply> Parse(std::string_view text);
};

}  // namespace bix
