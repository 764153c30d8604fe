// The game card's number formats, the percentile star and the statistics labels.
#include <gtest/gtest.h>

#include "game/catalogue/GameCardFormat.h"

namespace bix {
namespace {

TEST(GameCardFormatTest, CountersGroupAndSpanishUsesFullStops) {
    // Of the languages tried, only "Spanish" switches the separator; the others, Italiano
    // included, keep the comma. The minus sign is not counted as a digit when grouping, so -1500
    // becomes "-1.500".
    struct Case {
        int value;
        const char* language;
        const char* text;
    } cases[] = {
        {12345, "Spanish", "12.345"},  {12345, "English", "12,345"}, {12345, "Polski", "12,345"},
        {12345, "Italiano", "12,345"}, {999, "Spanish", "999"},      {1234567, "Spanish", "1.234.567"},
        {0, "Spanish", "0"},           {-1500, "Spanish", "-1.500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.value));
        EXPECT_EQ(GameCardFormat::Counter(c.value, c.language), c.text);
    }
}

TEST(GameCardFormatTest, StarStatesAtTheirBounds) {
    // Each state covers sixteen points, as in percentile / 16: 47 gives 2, 48 gives 3, and both 96
    // and 100 give 6. The unranked -1 must land in state 0 as well.
    struct Case {
        int percentile, state;
    } cases[] = {{-1, 0}, {0, 0},  {15, 0}, {16, 1}, {31, 1}, {32, 2}, {47, 2}, {48, 3},
                 {63, 3}, {64, 4}, {79, 4}, {80, 5}, {95, 5}, {96, 6}, {100, 6}};
    for (const auto& c : cases) EXPECT_EQ(GameCardFormat::StarState(c.percentile), c.state) << c.percentile;
}

TEST(GameCardFormatTest, GameStatsReply) {
    // The two replies together tell rounding half to even from rounding half up: 62.5 has to
    // become 62, where half up would give 63, while 63.5 becomes 64 either way.
    auto s = GameCardFormat::ParseGameStats("0.625,14,23");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->percentil, 62) << "62.5 rounds half to even";
    EXPECT_EQ(s->partidas, 14);
    EXPECT_EQ(s->aciertosUltima, 23);
    auto t = GameCardFormat::ParseGameStats("0.635,1,0");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->percentil, 64);
    EXPECT_EQ(GameCardFormat::ParseGameStats("1,3,4")->percentil, 100);
    // A reply is refused as a whole when a field is absent, empty or not a number, or when a count
    // has a fraction, so the caller gets an empty result and not half-filled statistics.
    for (const char* bad : {"", "0.5,2", "x,1,2", "0.5,1.5,2", "0.5,,2"})
        EXPECT_FALSE(GameCardFormat::ParseGameStats(bad)) << '"' << bad << '"';
}

TEST(GameCardFormatTest, StatisticsLabels) {
    struct Case {
        const char* what;
        // The best game's speed is time / (hits + errors) and its precision is hits / (hits +
        // errors): 75.4 / 40 shows as "1.9s" and 30 / 40 as "75". Its time is rounded before it is
        // split into minutes, so 59.8 becomes 60 and reads "1m 0s", not "0m 60s".
        int highscore, best_errores;
        float best_tiempo;
        // The totals use the same two ratios, but the average time is cut down, not rounded: 181.8
        // / 2 = 90.9 reads "1m 30s". Average hits round half to even, so 7 / 2 gives 4 and 5 / 2
        // gives 2.
        int aciertos, errores;
        float tiempo;
        int partidas;
        // With no hits and no errors the speed is "0s", without a decimal, since there is nothing
        // to divide by; "0.0s" means that a division took place. In the last case, hits plus
        // errors is 4000000000, beyond a 32-bit int, so the sum needs a wider type for the
        // precision to come out as 50.
        GameCardFormat::Stats want;
    } cases[] = {
        {"a played game",
         30,
         10,
         75.4f,
         120,
         40,
         400.f,
         4,
         {"30", "1.9s", "75", "1m 15s", "30", "2.5s", "75", "1m 40s", "4"}},
        {"seconds round half to even in the best game, floor in the average",
         3,
         1,
         90.5f,
         7,
         0,
         181.8f,
         2,
         {"3", "22.6s", "75", "1m 30s", "4", "26.0s", "100", "1m 30s", "2"}},
        {"nothing played", 0, 0, 0.f, 0, 0, 0.f, 0, {"0", "0s", "0", "0m 0s", "0", "0s", "0", "0m 0s", "0"}},
        {"totals without a count of games: the average is the hits",
         0,
         0,
         0.f,
         9,
         3,
         48.f,
         0,
         {"0", "0s", "0", "0m 0s", "9", "4.0s", "75", "0m 0s", "0"}},
        {"the rounded average",
         0,
         0,
         0.f,
         5,
         0,
         0.f,
         2,
         {"0", "0s", "0", "0m 0s", "2", "0.0s", "100", "0m 0s", "2"}},
        {"a best game just under a minute rounds to the minute",
         1,
         1,
         59.8f,
         1,
         1,
         59.8f,
         1,
         {"1", "29.9s", "50", "1m 0s", "1", "29.9s", "50", "0m 59s", "1"}},
        {"hits and errors whose sum does not fit an int",
         2000000000,
         2000000000,
         8.f,
         2000000000,
         2000000000,
         8.f,
         1,
         {"2000000000", "0.0s", "50", "0m 8s", "2000000000", "0.0s", "50", "0m 8s", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BixGame g;
        g.highscore = c.highscore;
        g.best_errores = c.best_errores;
        g.best_tiempo = c.best_tiempo;
        g.aciertosTotales = c.aciertos;
        g.erroresTotales = c.errores;
        g.tiempoTotal = c.tiempo;
        g.partidasTotales = c.partidas;
        auto s = GameCardFormat::StatsLabels(g);
        EXPECT_EQ(s.best_highscore, c.want.best_highscore);
        EXPECT_EQ(s.best_reaction_speed, c.want.best_reaction_speed);
        EXPECT_EQ(s.best_precision, c.want.best_precision);
        EXPECT_EQ(s.best_time, c.want.best_time);
        EXPECT_EQ(s.stat_average, c.want.stat_average);
        EXPECT_EQ(s.stat_reaction_speed, c.want.stat_reaction_speed);
        EXPECT_EQ(s.stat_precision, c.want.stat_precision);
        EXPECT_EQ(s.stat_time, c.want.stat_time);
        EXPECT_EQ(s.stat_totalgames, c.want.stat_totalgames);
    }
}

}  // namespace
}  // namespace bix
