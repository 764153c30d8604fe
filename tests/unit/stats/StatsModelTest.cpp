// The statistics' numbers: intelligence orders and bands, capacity averages and the replies they read.
#include <gtest/gtest.h>

#include <map>

#include "core/catalogue/BixGame.h"
#include "stats/model/CapacityMath.h"
#include "stats/model/Intelligences.h"
#include "stats/model/StatsFormat.h"

namespace bix {
namespace {

// The same code sits at a different place in each order: "Mu" is 3 in the percentile order and 4
// in the icon order. An index therefore means something only together with the order it was taken
// from, and a list in one order must not be read with another's index.
TEST(IntelligencesTest, EachOrderHoldsTheSevenCodesWhereItSays) {
    struct Case {
        const Intelligences::Order* order;
        const char* code;
        int index;
    } cases[] = {
        {&Intelligences::kPercentileOrder, "Lin", 0},   {&Intelligences::kPercentileOrder, "Mu", 3},
        {&Intelligences::kPercentileOrder, "Emo", 6},   {&Intelligences::kIconOrder, "Nat", 3},
        {&Intelligences::kIconOrder, "Mu", 4},          {&Intelligences::kDetailIconOrder, "Emo", 0},
        {&Intelligences::kDetailIconOrder, "VS", 6},    {&Intelligences::kDetailIconOrder, "Lin", 2},
        {&Intelligences::kComparisonBarOrder, "VS", 0}, {&Intelligences::kComparisonBarOrder, "Cin", 3},
        {&Intelligences::kAverageReplyOrder, "Nat", 0}, {&Intelligences::kAverageReplyOrder, "Lin", 6},
    };
    for (const auto& c : cases) EXPECT_EQ(Intelligences::IndexIn(*c.order, c.code), c.index) << c.code;
    // No match is an empty optional rather than a number, because 0 is a real answer ("Lin" in the
    // percentile order).
    EXPECT_FALSE(Intelligences::IndexIn(Intelligences::kPercentileOrder, "NULL"));
    EXPECT_FALSE(Intelligences::IsCode(""));
    // The match is case-sensitive: "VS" is a code and "vs" is not.
    EXPECT_FALSE(Intelligences::IsCode("vs"));
    EXPECT_EQ(Intelligences::IconIndex("Cin"), 5);
    EXPECT_EQ(Intelligences::IconIndex("NULL"), 0);  // any other string: the first icon
    EXPECT_EQ(Intelligences::NameTerm("VS"), "Global/VS");
}

TEST(IntelligencesTest, RepliesMoveIntoTheViewsOrder) {
    // The population averages come Nat, Emo, VS, LM, Cin, Mu, Lin.
    const std::vector<int> reply{10, 20, 30, 40, 50, 60, 70};
    // Each output slot looks up its own code in the reply's order. Slot 0 is Lin, which the reply
    // has at 6, so it gets 70; slot 3 is Mu, at 5 in the reply, so it gets 60; slot 6 is Emo, at
    // 1, so it gets 20.
    EXPECT_EQ(
        Intelligences::Reorder(reply, Intelligences::kAverageReplyOrder, Intelligences::kPercentileOrder),
        (std::vector<int>{70, 40, 30, 60, 50, 10, 20}));
    EXPECT_EQ(
        Intelligences::Reorder({1, 2}, Intelligences::kPercentileOrder, Intelligences::kPercentileOrder),
        (std::vector<int>{1, 2, -1, -1, -1, -1, -1}));  // a short list leaves the rest without data
}

// A band includes its upper edge while a decade starts at its lower one, so 20 is still band 1 but
// already "20_to_30", and 21 is the first value of band 2. A standing above 100 reads like 100.
// For -1 only the band tells that there is no data: the decade text is "0_to_10", the same as for
// a real 0.
TEST(IntelligencesTest, PercentileBandsAndDecades) {
    struct Case {
        int p;
        std::optional<int> band;
        const char* decade;
    } cases[] = {
        {0, 1, "0_to_10"},
        {20, 1, "20_to_30"},
        {21, 2, "20_to_30"},
        {35, 2, "30_to_40"},
        {40, 2, "40_to_50"},
        {41, 3, "40_to_50"},
        {60, 3, "60_to_70"},
        {67, 4, "60_to_70"},
        {80, 4, "80_to_90"},
        {81, 5, "80_to_90"},
        {100, 5, "100_to_110"},
        {150, 5, "100_to_110"},
        {-1, std::nullopt, "0_to_10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Intelligences::Band(c.p), c.band) << c.p;
        EXPECT_EQ(Intelligences::DecadeText(c.p), c.decade) << c.p;
    }
}

// A value has to be above 0 to win, so a list of zeros has no best, just like a list of -1. When
// 50 stands at both 0 and 2, index 0 is kept; changing the comparison to accept equals would move
// the answer to 2.
TEST(IntelligencesTest, TheBestIntelligence) {
    struct Case {
        const char* what;
        std::vector<int> p;
        std::optional<int> index, value;
    } cases[] = {
        {"a tie goes to the earlier", {50, 10, 50, 10, 10, 10, 10}, 0, 50},
        {"the highest", {10, 20, 30, 90, 40, 50, 60}, 3, 90},
        {"the last one", {-1, -1, -1, -1, -1, -1, 5}, 6, 5},
        {"all zero: none", {0, 0, 0, 0, 0, 0, 0}, std::nullopt, std::nullopt},
        {"all missing: none", {-1, -1, -1, -1, -1, -1, -1}, std::nullopt, std::nullopt},
        {"no list", {}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto best = Intelligences::BestOf(c.p);
        EXPECT_EQ(best.has_value(), c.index.has_value());
        // The EXPECT above does not stop the test, so both optionals are checked before they are
        // dereferenced.
        if (best && c.index) {
            EXPECT_EQ(best->index, *c.index);
            EXPECT_EQ(best->value, *c.value);
        }
        // AnyData has to agree with BestOf on every row, including the zeros: a list has data
        // exactly when it has a best.
        EXPECT_EQ(Intelligences::AnyData(c.p), c.index.has_value());
    }
}

TEST(CapacityMathTest, AveragesCountOnlyValues) {
    const std::map<int, int> values{{1, 80}, {2, -1}, {3, 60},  {4, 0},  {5, 50},
                                    {6, -1}, {7, 10}, {8, -30}, {9, 100}};
    // The lookup returns nothing for an id it does not list, but hands over -1, 0 and -30 as they
    // are stored. Leaving those out is up to Average.
    auto lookup = [&](int id) -> std::optional<int> {
        auto it = values.find(id);
        return it == values.end() ? std::nullopt : std::optional<int>(it->second);
    };
    // The divisor is the number of values counted, not the number of ids: {1, 2, 3} is (80 + 60) /
    // 2 = 70, where dividing by three would give 46. When no value is left the result is empty,
    // which also avoids a division by zero.
    struct Case {
        std::vector<int> subs;
        std::optional<int> average;
    } cases[] = {
        {{1, 2, 3}, 70},           // -1 is no value: neither summed nor counted
        {{4, 5}, 50},              // 0 is "no data yet" on these screens
        {{2, 6}, std::nullopt},    // none has a value
        {{7, 8}, 10},              // a negative value is no value, not a debt
        {{1, 9, 5}, 76},           // truncated: 230 / 3
        {{42, 43}, std::nullopt},  // ids the screen does not list
        {{}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CapacityMath::Average(c.subs, lookup), c.average);
}

// The first character of each word is kept in its own case. Leading, trailing and doubled spaces
// add nothing, and "É" takes two bytes in UTF-8, so it must be copied as a character and not as
// one byte.
TEST(CapacityMathTest, Acronyms) {
    struct Case {
        const char* title;
        const char* acronym;
    } cases[] = {
        {"Memoria de trabajo", "Mdt"},
        {"Memoria  visual", "Mv"},
        {"Atención", "A"},
        {" Lógica ", "L"},
        {"Élan vital", "Év"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CapacityMath::Acronym(c.title), c.acronym) << c.title;
}

// The two largest units are shown, so from an hour on the seconds are dropped: 3726 is 1 h 2 min 6
// s and reads "1h 2m". The smaller unit stays even when it is 0, as in "1h 0m", and a negative
// duration reads as 0.
TEST(StatsFormatTest, Durations) {
    struct Case {
        int64_t s;
        const char* text;
    } cases[] = {{0, "0s"},       {42, "42s"},     {61, "1m 1s"},   {307, "5m 7s"},
                 {3600, "1h 0m"}, {3726, "1h 2m"}, {7500, "2h 5m"}, {-5, "0s"}};
    for (const auto& c : cases) EXPECT_EQ(StatsFormat::Duration(c.s), c.text) << c.s;
}

// Precision is hits / (hits + errors) and speed is (hits + errors) / time: 85 hits and 15 errors
// in 80 s give 85 and 100 / 80 = 1.25/s. Time per game is the total over the plays, 80 / 2 = 40s
// or 7300 / 2 = 3650 s, "1h 0m". In the first row each of these divisors is 0 and the figure must
// still come out as 0.
TEST(StatsFormatTest, GameFigures) {
    struct Case {
        const char* what;
        int hits, errors;
        float time;
        int plays, best, last;
        StatsFormat::GameFigures want;
    } cases[] = {
        {"never played", 0, 0, 0, 0, 0, 0, {"0", "0", "0", "0.00/s", "0s", "0"}},
        {"two plays", 85, 15, 80, 2, 60, 25, {"60", "25", "85", "1.25/s", "40s", "2"}},
        {"precision truncates", 2, 1, 3, 1, 2, 2, {"2", "2", "66", "1.00/s", "3s", "1"}},
        {"long plays", 100, 0, 7300, 2, 70, 30, {"70", "30", "100", "0.01/s", "1h 0m", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BixGame g;
        g.aciertosTotales = c.hits;
        g.erroresTotales = c.errors;
        g.tiempoTotal = c.time;
        g.partidasTotales = c.plays;
        g.highscore = c.best;
        g.aciertosUltima = c.last;
        auto f = StatsFormat::Figures(g);
        EXPECT_EQ(f.best, c.want.best);
        EXPECT_EQ(f.last, c.want.last);
        EXPECT_EQ(f.precision, c.want.precision);
        EXPECT_EQ(f.speed, c.want.speed);
        EXPECT_EQ(f.perGame, c.want.perGame);
        EXPECT_EQ(f.played, c.want.played);
    }
}

// The icon does not follow from the pack by a formula: pack 2 uses icons 4 and 5 and pack 3 uses 2
// and 3. Within a pack, -1 takes the lower icon and 1 the next.
TEST(StatsFormatTest, MoodIconsAndTerms) {
    struct Case {
        int pack, value, icon;
        std::string term;
    } cases[] = {{1, -1, 0, "Stats/emo_sad"},   {1, 1, 1, "Stats/emo_happy"},
                 {2, -1, 4, "Stats/emo_tired"}, {2, 1, 5, "Stats/emo_energetic"},
                 {3, -1, 2, "Stats/emo_angry"}, {3, 1, 3, "Stats/emo_relaxed"}};
    for (const auto& c : cases) {
        auto m = StatsFormat::MoodOf(c.pack, c.value);
        EXPECT_EQ(m.icon, c.icon);
        EXPECT_EQ(m.term, c.term);
    }
}

// The first field is a fraction, scaled to 0-100 and rounded half to even: 0.125 is 12.5 and
// becomes 12, 0.375 is 37.5 and becomes 38. The last field is the ranked count, and it is kept
// even when the percentile turns into the not-played marker, as the 7 after -0.3 shows.
TEST(StatsRepliesTest, GameStats) {
    struct Case {
        const char* reply;
        std::optional<int> percentile;  // nullopt: the reply is refused
        int ranked;
    } cases[] = {
        {"0.125,3,10,40", 12, 40},
        {"0.375,3,10,40", 38, 40},
        {"0.625,3,10,40", 62, 40},
        {"1,2,5,9", 100, 9},
        {"1.5,2,5,9", 100, 9},                          // above everyone is 100
        {"0,0,0,0", GameStatsReply::kNotPlayed, 0},     // without plays: the go-play marker
        {"-0.3,4,1,7", GameStatsReply::kNotPlayed, 7},  // a value the service could not give
        {"0.5,1,20", std::nullopt, 0},                  // short
        {"", std::nullopt, 0},
        {"x,1,2,3", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        auto r = GameStatsReply::Parse(c.reply);
        EXPECT_EQ(r.has_value(), c.percentile.has_value()) << c.reply;
        if (r && c.percentile) {
            EXPECT_EQ(r->percentile, *c.percentile) << c.reply;
            EXPECT_EQ(r->ranked, c.ranked) << c.reply;
        }
    }
}

// The caller says how many values it expects, and a different count or an empty item refuses the
// whole list, so no value can slide to a neighbour's place. These fields are already percentages:
// 80.5 rounds to 80 and 37.5 to 38. -0.4 rounds to 0 and stays a value, while -7 becomes -1, no
// data, and 250 is cut to 100.
TEST(StatsRepliesTest, PercentileLists) {
    struct Case {
        const char* reply;
        size_t count;
        std::optional<std::vector<int>> values;
    } cases[] = {
        {"80.5,-1,60.5", 3, std::vector<int>{80, -1, 60}},
        {"12.5,37.5,100", 3, std::vector<int>{12, 38, 100}},
        {"-0.4,-7,250", 3, std::vector<int>{0, -1, 100}},
        {"1,2", 3, std::nullopt},
        {"1,2,3,4", 3, std::nullopt},
        {"1,,3", 3, std::nullopt},
        {"", 3, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentileListReply::Parse(c.reply, c.count), c.values) << c.reply;
}

TEST(StatsRepliesTest, PlayerSummary) {
    // The fields are favourite, precision, seconds, games, beans, mood pack and mood value. 85.5
    // rounds half to even to 86, and the -1 for beans is shown as 0.
    auto r = PlayerSummaryReply::Parse("4,85.5,3725.2,12,-1,2,-1");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->favourite, 4);
    EXPECT_EQ(r->PrecisionText(), "86%");
    EXPECT_EQ(r->TimeText(), "1h 2m");
    EXPECT_EQ(r->games, "12");
    EXPECT_EQ(r->BeansText(), "0");
    EXPECT_EQ(StatsFormat::MoodOf(r->pack, r->value).icon, 4);
    EXPECT_EQ(PlayerSummaryReply::Parse("4,85,61,1,3,0,0")->TimeText(), "1m 1s");
    // Seconds are rounded up, so any time above zero shows at least "1s". The huge total below
    // stops at 10^15 seconds, which is 277777777777 h 46 min and 40 s.
    EXPECT_EQ(PlayerSummaryReply::Parse("4,85,0.4,1,3,0,0")->TimeText(), "1s");
    // A garbled total shows a long time rather than whatever an overflow makes of it.
    EXPECT_EQ(PlayerSummaryReply::Parse("4,85,1e40,1,3,0,0")->TimeText(), "277777777777h 46m");
    for (const char* bad : {"", "4,85,61,1,3,2", "x,85,61,1,3,2,1", "4,85,,1,3,2,1"})
        EXPECT_FALSE(PlayerSummaryReply::Parse(bad)) << bad;  // a short reply fills nothing
}

}  // namespace
}  // namespace bix
