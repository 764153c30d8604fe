#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/BixGame.h"

namespace bix {

// The texts of the game card, worked out from a catalogue record and the player's language.
class GameCardFormat {
public:
    // A counter with digit grouping; in Spanish the thousands separator is a full stop.
    static std::string Counter(int value, std::string_view language);

    // The percentile star: 0 below 16, then one state per 16 points, 6 from 96.
    static int StarState(int percentile);
    static constexpr int kStarStates = 7;

    // "/Games/gamestats": percentile as a fraction of 1, games played, hits of the last game.
    struct GameStats {
        int percentil = 0;  // 0-100, rounded half to even
        int partidas = 0;
        int aciertosUltima = 0;
    };
    // nullopt unless all three fields read as numbers; a bad reply must not overwrite the record.
    static std::optional<GameStats> ParseGameStats(std::string_view text);

    // Labels of the statistics page. Where a figure would divide by zero the label shows the value
    // for no data ("0s", "0", "0m 0s").
    struct Stats {
        std::string best_highscore, best_reaction_speed, best_precision, best_time;
        std::string stat_average, stat_reaction_speed, stat_precision, stat_time, stat_totalgames;
    };
    static Stats StatsLabels(const BixGame& g);

    static std::string SecondsPerAnswer(double seconds, int64_t answers);  // "N1" + "s", or "0s"
    static std::string Percent(int64_t part, int64_t whole);               // rounded, no sign; "0" for 0/0
    static std::string MinutesSeconds(double seconds, bool roundSeconds);  // "m" + "m " + "s" + "s"
};

}  // namespace bix
