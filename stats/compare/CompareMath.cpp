/*
 * Turns the comparison server's comma-separated replies into the numbers that bars, moods and
 * charts show, and holds the filter and month lists. Replies pass through one strict parser, where
 * a single bad field rejects the whole reply. An empty optional therefore means an unreadable
 * reply or nothing to average, while a negative number in a readable average means no data and is
 * kept apart from a real 0. The functions keep no state between calls.
 */
#include "stats/compare/CompareMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/backend/CommaReply.h"
#include "platform/text/NumberFormat.h"

namespace bix {
namespace {

// The reply holds Nat, Emo, VS, LM, Cin, Mu, Lin; the bars stand VS, LM, Lin, Cin, Nat, Mu, Emo.
constexpr std::array<int, 7> kReplyToBar{4, 6, 0, 1, 3, 5, 2};
// Bar i shows PercentileOrder (Lin, LM, VS, Mu, Cin, Nat, Emo) index kBarFromPercentile[i].
constexpr std::array<int, 7> kBarFromPercentile{2, 1, 0, 4, 5, 3, 6};

// Held in int range: a huge average must stay a huge one, never wrap to a negative "no data".
int HalfEven(double v) {
    return static_cast<int>(std::clamp<int64_t>(NumberFormat::RoundToInt(v), std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// The fields of a list reply, without the empty one after its last ",".
std::optional<std::vector<double>> Reals(std::string_view reply) {
    if (CommaReply::Trim(reply).empty()) return std::nullopt;
    CommaReply r(reply);
    size_t n = r.size();
    // "12,30," splits into three fields, the last one empty, and gives two numbers. An empty field
    // elsewhere is not dropped.
    if (n > 1 && CommaReply::Trim(r.last()).empty()) --n;
    std::vector<double> out;
    for (size_t i = 0; i < n; ++i) {
        auto v = r.Real(i);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::optional<double> One(std::string_view reply) {
    auto v = Reals(reply);
    if (!v || v->size() != 1) return std::nullopt;
    return (*v)[0];
}

}  // namespace

const std::array<FilterDimension, 5>& CompareMath::Dimensions() {
    static const std::array<FilterDimension, 5> kDims{{
        {"edad", "Compare/dim_age", "AgeRange/", 7},
        {"profesion", "Welcome/profesion", "Profesion/", 53},
        {"pais", "Compare/dim_country", "Nacionalidad/", 60},
        {"estudios", "Compare/dim_studies", "Estudios/", 8},
        {"sexo", "Compare/dim_gender", "Gender/", 3},
    }};
    return kDims;
}

std::vector<std::string> CompareMath::Keys(int type) {
    std::vector<std::string> keys;
    // An unknown type gives no keys; otherwise they run from "0" to count - 1, so "sexo" gives
    // "0", "1", "2".
    if (type < 0 || type >= static_cast<int>(Dimensions().size())) return keys;
    for (int i = 0; i < Dimensions()[static_cast<size_t>(type)].count; ++i) keys.push_back(std::to_string(i));
    return keys;
}

std::optional<std::array<int, 7>> CompareMath::AverageBars(std::string_view reply) {
    auto v = Reals(reply);
    if (!v || v->size() != kIntelligences) return std::nullopt;
    std::array<int, 7> bars{};
    for (size_t i = 0; i < 7; ++i) {
        const double x = (*v)[i];
        // The sign is tested before rounding, since -0.3 would otherwise round to 0 and pass for a
        // real score. The second value of the reply, Emo, lands in bar 6.
        bars[static_cast<size_t>(kReplyToBar[i])] = x < 0 ? -1 : HalfEven(x);
    }
    return bars;
}

std::array<int, 7> CompareMath::PlayerBars(const std::vector<int>& percentiles) {
    std::array<int, 7> bars{};
    for (size_t i = 0; i < 7; ++i) {
        const auto p = static_cast<size_t>(kBarFromPercentile[i]);
        // Bar 0 (VS) reads percentile 2. A list that is too short gives -1 for the bars it does
        // not reach.
        bars[i] = p < percentiles.size() ? percentiles[p] : -1;
    }
    return bars;
}

std::optional<std::vector<int>> CompareMath::Numbers(std::string_view reply, size_t count) {
    auto v = Reals(reply);
    if (!v || v->size() != count) return std::nullopt;
    std::vector<int> out;
    for (double x : *v) out.push_back(x < 0 ? -1 : HalfEven(x));
    return out;
}

std::optional<int> CompareMath::GameAverage(std::string_view reply) {
    auto v = One(reply);
    if (!v) return std::nullopt;
    if (*v < 0) return -1;
    // The reply is a fraction, capped at 1 and cut to a whole percent. The small addition makes up
    // for binary rounding: 0.29 * 100 comes out just under 29 and would be cut to 28.
    return static_cast<int>(std::trunc(std::min(*v, 1.0) * 100 + 1e-9));
}

std::optional<int> CompareMath::CapacityAverage(const std::vector<int>& values) {
    long sum = 0;
    int n = 0;
    for (int v : values)
        if (v > 0) sum += v, ++n;
    if (n == 0) return std::nullopt;
    return static_cast<int>(sum / n);
}

float CompareMath::BarShare(int value) {
    return value <= 0 ? 0.0f : static_cast<float>(std::min(value, 100)) / 100.0f;
}

std::optional<std::string> CompareMath::PercentText(int value) {
    if (value < 0 || value > 100) return std::nullopt;
    return std::to_string(value) + "%";
}

// ------------------------------------------------------------------------------------------ mood

std::optional<MoodCount> MoodCount::Read(std::string_view reply) {
    auto v = Reals(reply);
    if (!v) return std::nullopt;
    MoodCount c;
    for (double a : *v) {
        // Answers from 0 up to but not including 1 count on neither side: -1, 0, 1, 2 gives one
        // negative and two positives.
        if (a < 0) ++c.negative;
        if (a >= 1) ++c.positive;
    }
    return c;
}

float MoodCount::NegativeShare() const {
    return total() ? static_cast<float>(negative) / static_cast<float>(total()) : 0.0f;
}
float MoodCount::PositiveShare() const {
    return total() ? static_cast<float>(positive) / static_cast<float>(total()) : 0.0f;
}
int MoodCount::NegativePercent() const {
    return total() ? HalfEven(100.0 * negative / total()) : 0;
}
int MoodCount::PositivePercent() const {
    // Taken from the rounded negative percent so that the two labels add up to 100: 33 leaves 67.
    return total() ? 100 - NegativePercent() : 0;
}

// ------------------------------------------------------------------------------------- evolution

std::array<int, 6> EvolutionMath::Months(int month) {
    // The second + 12 is needed because % keeps the sign of a negative number. Month 1 gives 2, 1,
    // 12, 11, 10, 9: the next month first, then backwards.
    auto wrap = [](int m) { return ((m - 1) % 12 + 12) % 12 + 1; };
    return {wrap(month + 1), wrap(month), wrap(month - 1), wrap(month - 2), wrap(month - 3), wrap(month - 4)};
}

std::optional<float> EvolutionMath::IntelPoint(std::string_view reply) {
    auto v = One(reply);
    if (!v) return std::nullopt;
    // Returned before the clamp, which would turn "no plays" into a score of 0.
    if (*v < 0) return kNoPlays;
    return static_cast<float>(std::clamp(*v, 0.0, 100.0));
}

std::optional<float> EvolutionMath::CapPoint(std::string_view reply) {
    return IntelPoint(reply);
}

std::optional<float> EvolutionMath::GamePoint(std::string_view reply) {
    auto v = One(reply);
    if (!v) return std::nullopt;
    if (*v < 0) return kNoPlays;
    // Games reply with a fraction, unlike the 0 to 100 of IntelPoint. Nothing is cut off here:
    // 0.456 gives 45.6, where GameAverage gives 45.
    return static_cast<float>(std::clamp(*v, 0.0, 1.0) * 100);
}

EvolutionMath::MoodPoint EvolutionMath::Mood(const MoodCount& c) {
    if (c.total() == 0) return {kNoPlays, kNoPlays};
    // Each share fills at most 50, so a share of 0.25 stands at 12.5.
    return {c.NegativeShare() * 50.0f, c.PositiveShare() * 50.0f};
}

}  // namespace bix
