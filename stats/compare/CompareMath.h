#pragma once
// The arithmetic of the comparisons with the population, the weekly evolution and the mood figures:
// how each reply is read, where each value goes and what a bar and a label show. Pure, so the screens
// and the tests share it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// One dimension of the comparison filter: the key sent as "media", the title term, and the list of
// values the picker offers (term category + key, the keys "0" .. count - 1).
struct FilterDimension {
    const char* media;
    const char* titleTerm;
    const char* category;
    int count;
};

class CompareMath {
public:
    static constexpr int kIntelligences = 7;
    // In the filter's button order: age, profession, country, studies, gender.
    static const std::array<FilterDimension, 5>& Dimensions();
    // The value keys of one dimension; each dimension has its own list.
    static std::vector<std::string> Keys(int type);

    // "/Globales/avgint": exactly seven readable numbers in the reply order (Nat, Emo, VS, LM, Cin, Mu,
    // Lin), moved to the bar order (VS, LM, Lin, Cin, Nat, Mu, Emo) and rounded half to even; nullopt
    // for an empty (failed), short, long or unreadable reply. A negative average means the slice has
    // no data for that intelligence.
    static std::optional<std::array<int, kIntelligences>> AverageBars(std::string_view reply);
    // The player's seven percentiles (PercentileOrder) in the bar order; missing entries are -1.
    static std::array<int, kIntelligences> PlayerBars(const std::vector<int>& percentiles);

    // "/Globales/avgcap" and the like: exactly `count` readable numbers, each rounded half to even.
    static std::optional<std::vector<int>> Numbers(std::string_view reply, size_t count);
    // "/Globales/avgperjuego": a fraction (1 = 100 %) as a whole percent, truncated toward zero
    // (0.578 is 57); -1 when the slice has no data (a negative reply); nullopt when unreadable.
    static std::optional<int> GameAverage(std::string_view reply);

    // A capacity's value from its sub-capacities: the mean of those above 0 (0 and -1 are "no data
    // yet"), truncated; nullopt when none has one.
    static std::optional<int> CapacityAverage(const std::vector<int>& values);

    // The share of a full bar a value fills: none without data (negative), never beyond full.
    static float BarShare(int value);
    // "57%", or nullopt for a value without data: negative, or above 100 (a game not played).
    static std::optional<std::string> PercentText(int value);
};

// The mood answers of one pack: -1 negative, 1 positive, 0 counts for neither.
struct MoodCount {
    int negative = 0;
    int positive = 0;
    int total() const { return negative + positive; }
    // A list of answers, each followed by ","; nullopt for an empty (failed) or unreadable reply.
    static std::optional<MoodCount> Read(std::string_view reply);
    // Whole percents that add up to 100 (0 and 0 without answers): the negative share rounded half to
    // even, the positive side the rest.
    int NegativePercent() const;
    int PositivePercent() const;
    float NegativeShare() const;  // 0..1
    float PositiveShare() const;
};

class EvolutionMath {
public:
    static constexpr int kWeeks = 4, kMonths = 5, kPoints = kWeeks * kMonths;
    // Week `semanas` (0-3) of month `mes` (1-5, oldest first) is chart slot semanas + 4 (mes - 1), asked
    // for as "restaMes" 5 - mes.
    static int Slot(int semanas, int mes) { return semanas + kWeeks * (mes - 1); }
    static int RestaMes(int mes) { return kMonths - mes; }
    // The six month labels for current month m (1-12): the next month, m, then one to four back.
    static std::array<int, 6> Months(int month);

    // One week's point from its reply; nullopt for an empty or unreadable reply (the load stops there).
    // A week without plays (a negative reply) is kNoPlays: no bar and no point of the trend, never a 0
    // the player did not score. A game's fraction is × 100.
    static constexpr float kNoPlays = -1;
    static bool Played(float point) { return point >= 0; }  // false for kNoPlays and for NaN
    static std::optional<float> IntelPoint(std::string_view reply);
    static std::optional<float> CapPoint(std::string_view reply);
    static std::optional<float> GamePoint(std::string_view reply);
    // The two mood charts' points: each side's share of the week's answers, half a bar for all of them.
    // A week with no answer on either side has no data on both charts (kNoPlays), never two 0s.
    struct MoodPoint {
        float top = 0;     // the negative side
        float bottom = 0;  // the positive side
    };
    static MoodPoint Mood(const MoodCount& c);
};

}  // namespace bix
