/*
 * Turns raw figures into the short texts of the game card and reads the comma-separated statistics
 * reply. StatsLabels builds a full set of labels from one record through the small helpers, which
 * also settle what to show when there is no data. Nothing here keeps state.
 */
#include "game/catalogue/GameCardFormat.h"

#include <cmath>

#include "core/backend/CommaReply.h"
#include "platform/text/NumberFormat.h"

namespace bix {

std::string GameCardFormat::Counter(int value, std::string_view language) {
    std::string text = NumberFormat::N(value);
    // Grouping arrives with commas, so 1,234 becomes 1.234; other languages keep the comma.
    if (language == "Spanish")
        for (char& c : text)
            if (c == ',') c = '.';
    return text;
}

int GameCardFormat::StarState(int percentile) {
    // The first limit above the percentile wins: 50 is not below 16, 32 or 48 but is below 64,
    // giving state 3. Negative values give 0.
    for (int s = 0; s < kStarStates - 1; ++s)
        if (percentile < 16 * (s + 1)) return s;
    return kStarStates - 1;
}

std::optional<GameCardFormat::GameStats> GameCardFormat::ParseGameStats(std::string_view text) {
    CommaReply reply(text);
    auto fraction = reply.Real(0);
    auto partidas = reply.Int(1);
    auto ultima = reply.Int(2);
    if (!fraction || !partidas || !ultima) return std::nullopt;
    GameStats s;
    s.percentil = static_cast<int>(NumberFormat::RoundToInt(*fraction * 100.0));
    s.partidas = *partidas;
    s.aciertosUltima = *ultima;
    return s;
}

std::string GameCardFormat::SecondsPerAnswer(double seconds, int64_t answers) {
    if (answers == 0) return "0s";
    // One decimal: 90 seconds over 40 answers is 2.25 before rounding.
    return NumberFormat::N(seconds / answers, 1) + "s";
}

std::string GameCardFormat::Percent(int64_t part, int64_t whole) {
    if (whole == 0) return "0";
    return std::to_string(NumberFormat::RoundToInt(static_cast<double>(part) / whole * 100.0));
}

std::string GameCardFormat::MinutesSeconds(double seconds, bool roundSeconds) {
    // NaN, infinity and negative times count as zero, since casting a non-finite value to an
    // integer is undefined.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Rounded before the split, so 59.8 s reads "1m 0s" and never "0m 60s".
    const int64_t total =
        roundSeconds ? NumberFormat::RoundToInt(seconds) : static_cast<int64_t>(std::floor(seconds));
    return std::to_string(total / 60) + "m " + std::to_string(total % 60) + "s";
}

GameCardFormat::Stats GameCardFormat::StatsLabels(const BixGame& g) {
    Stats s;
    // Sums in 64 bits: the figures come from the service and two large ones must not wrap.
    const int64_t bestAnswers = int64_t{g.highscore} + g.best_errores;
    s.best_highscore = std::to_string(g.highscore);
    s.best_reaction_speed = SecondsPerAnswer(g.best_tiempo, bestAnswers);
    s.best_precision = Percent(g.highscore, bestAnswers);
    s.best_time = MinutesSeconds(g.best_tiempo, true);

    // Hits and misses together are the answers given, so 30 hits and 10 misses make a precision of
    // 75.
    const int64_t answers = int64_t{g.aciertosTotales} + g.erroresTotales;
    // With no games played the divisor becomes 1, which avoids dividing by zero.
    s.stat_average = std::to_string(
        NumberFormat::RoundToInt(static_cast<double>(g.aciertosTotales) / std::max(g.partidasTotales, 1)));
    s.stat_precision = Percent(g.aciertosTotales, answers);
    s.stat_reaction_speed = SecondsPerAnswer(g.tiempoTotal, answers);
    // Mean time per game, cut down to whole seconds, while the best time above is rounded.
    s.stat_time = MinutesSeconds(g.partidasTotales > 0 ? g.tiempoTotal / g.partidasTotales : 0.0, false);
    s.stat_totalgames = std::to_string(g.partidasTotales);
    return s;
}

}  // namespace bix
