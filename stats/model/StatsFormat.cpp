/*
 * Turns game records and service replies into the texts and numbers the statistics views show.
 * Each Parse gives back nothing when a number it needs does not read, so a caller does not get a
 * half-filled result. The time per play and the player card's time share WholeSeconds and
 * Duration, but round in opposite directions.
 */
#include "stats/model/StatsFormat.h"

#include <algorithm>
#include <cmath>

#include "core/backend/CommaReply.h"
#include "core/catalogue/BixGame.h"
#include "platform/text/NumberFormat.h"

namespace bix {

namespace {
// Whole seconds of a time read from the service: none for NaN or below 0, and held where a count of
// seconds still means something (about 30 million years), so a garbled total never overflows.
int64_t WholeSeconds(double seconds, bool up) {
    // Written as a negation because every ordered comparison with NaN is false: `seconds <= 0`
    // would let NaN through to the cast.
    if (!(seconds > 0)) return 0;
    const double held = std::min(seconds, 1e15);
    return static_cast<int64_t>(up ? std::ceil(held) : std::floor(held));
}
}  // namespace

std::string StatsFormat::Duration(int64_t s) {
    s = std::max<int64_t>(s, 0);
    // For 7507 seconds m is 125 and h is 2, which leaves min 5 and sec 7: "2h 5m".
    const int64_t m = s / 60, h = m / 60;
    const int64_t sec = s - 60 * m, min = m - 60 * h;
    if (h > 0) return std::to_string(h) + "h " + std::to_string(min) + "m";
    if (min > 0) return std::to_string(min) + "m " + std::to_string(sec) + "s";
    return std::to_string(sec) + "s";
}

std::string StatsFormat::Percent(double value) {
    return std::to_string(NumberFormat::RoundToInt(value)) + " %";
}

StatsFormat::GameFigures StatsFormat::Figures(const BixGame& g) {
    GameFigures f;
    // Held in 64 bits, so neither the sum nor hits * 100 below can overflow.
    const int64_t hits = std::max(g.aciertosTotales, 0), errors = std::max(g.erroresTotales, 0);
    const int64_t answers = hits + errors;
    const double time = std::max(static_cast<double>(g.tiempoTotal), 0.0);
    f.best = std::to_string(std::max(g.highscore, 0));
    f.last = std::to_string(std::max(g.aciertosUltima, 0));
    // Truncates, so 2 hits in 3 answers show 66, and 100 needs every answer to be a hit.
    f.precision = answers > 0 ? std::to_string(hits * 100 / answers) : "0";
    f.speed =
        (time > 0 ? NumberFormat::N(static_cast<double>(answers) / time, 2) : std::string("0.00")) + "/s";
    f.perGame = g.partidasTotales > 0 ? Duration(WholeSeconds(time / g.partidasTotales, false)) : Duration(0);
    f.played = std::to_string(std::max(g.partidasTotales, 0));
    return f;
}

StatsFormat::Mood StatsFormat::MoodOf(int pack, int value) {
    // Only -1 picks the low side; any other value, 0 included, shows the pack's positive mood.
    const bool low = value == -1;
    switch (pack) {
        case 1:
            return low ? Mood{0, "Stats/emo_sad"} : Mood{1, "Stats/emo_happy"};
        case 2:
            return low ? Mood{4, "Stats/emo_tired"} : Mood{5, "Stats/emo_energetic"};
        // Every pack other than 1 and 2 lands here, so an unknown one still gets an icon and a
        // term.
        default:
            return low ? Mood{2, "Stats/emo_angry"} : Mood{3, "Stats/emo_relaxed"};
    }
}

std::optional<GameStatsReply> GameStatsReply::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    CommaReply r(text);
    auto p = r.Real(0);
    auto plays = r.Int(1), last = r.Int(2), ranked = r.Int(3);
    if (!p || !plays || !last || !ranked) return std::nullopt;
    // percentile starts as kNotPlayed and keeps that value unless the check below passes; 0.453
    // with plays gives 45.
    GameStatsReply out;
    out.partidas = std::max(*plays, 0);
    out.aciertosUltima = std::max(*last, 0);
    out.ranked = std::max(*ranked, 0);
    // Single precision, halves to even: 0.125 gives 12, 0.375 gives 38.
    if (*p >= 0 && out.partidas > 0)
        out.percentile = std::min(NumberFormat::RoundToInt(static_cast<float>(*p) * 100.0f), 100);
    return out;
}

std::optional<std::vector<int>> PercentileListReply::Parse(std::string_view text, size_t count) {
    if (text.empty() || count == 0) return std::nullopt;
    CommaReply r(text);
    if (r.size() != count) return std::nullopt;
    std::vector<int> out;
    for (size_t i = 0; i < count; ++i) {
        auto v = r.Real(i);
        if (!v) return std::nullopt;
        const int64_t k = NumberFormat::RoundToInt(*v);
        // The sign is tested after rounding, so -0.4 becomes 0 rather than -1, while 100.6 rounds
        // to 101 and is held at 100.
        out.push_back(k < 0 ? -1 : static_cast<int>(std::min<int64_t>(k, 100)));
    }
    return out;
}

std::optional<PlayerSummaryReply> PlayerSummaryReply::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    CommaReply r(text);
    if (r.size() < 7) return std::nullopt;
    auto fav = r.Int(0), pack = r.Int(5), value = r.Int(6);
    auto precision = r.Real(1), seconds = r.Real(2);
    if (!fav || !pack || !value || !precision || !seconds) return std::nullopt;
    PlayerSummaryReply out;
    out.favourite = *fav;
    out.precision = *precision;
    out.seconds = *seconds;
    // These two stay text and are not checked as numbers; trimming lets BeansText match "-1"
    // exactly.
    out.games = std::string(CommaReply::Trim(r.field(3)));
    out.beans = std::string(CommaReply::Trim(r.field(4)));
    out.pack = *pack;
    out.value = *value;
    return out;
}

std::string PlayerSummaryReply::PrecisionText() const {
    return std::to_string(NumberFormat::RoundToInt(precision)) + "%";
}

std::string PlayerSummaryReply::TimeText() const {
    // Rounds up, unlike the time per play in Figures: 59.2 seconds show as "1m 0s".
    return StatsFormat::Duration(WholeSeconds(seconds, true));
}

std::string PlayerSummaryReply::BeansText() const {
    return beans == "-1" || beans.empty() ? "0" : beans;
}

}  // namespace bix
