// The comparison, evolution and mood arithmetic, worked out by hand.
#include <gtest/gtest.h>

#include "stats/compare/CompareMath.h"

namespace bix {
namespace {

using Bars = std::array<int, 7>;

TEST(CompareMath, AverageReplyGoesToTheBarOrder) {
    struct Case {
        const char* reply;
        std::optional<Bars> bars;  // VS, LM, Lin, Cin, Nat, Mu, Emo
    };
    const Case cases[] = {
        // Nat, Emo, VS, LM, Cin, Mu, Lin
        {"10,20,30,40,50,60,70", Bars{30, 40, 70, 50, 10, 60, 20}},
        {"49.5,48.5,0.5,1.5,2.5,99.5,100", Bars{0, 2, 100, 2, 50, 100, 48}},  // half to even
        {"-1,0,0,0,0,0,0", Bars{0, 0, 0, 0, -1, 0, 0}},                       // a slice without data
        {"10,20,30,40,50,60,70,", Bars{30, 40, 70, 50, 10, 60, 20}},          // the list's last ","
        {"", std::nullopt},                                                   // a failed request
        {"10,20,30,40,50,60", std::nullopt},                                  // short
        {"10,20,30,40,50,60,70,80", std::nullopt},                            // long
        {"10,20,x,40,50,60,70", std::nullopt},                                // unreadable
        {"Error en el servidor", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CompareMath::AverageBars(c.reply), c.bars) << c.reply;
}

TEST(CompareMath, PlayerPercentilesGoToTheBarOrder) {
    // PercentileOrder: Lin, LM, VS, Mu, Cin, Nat, Emo.
    EXPECT_EQ(CompareMath::PlayerBars({1, 2, 3, 4, 5, 6, 7}), (Bars{3, 2, 1, 5, 6, 4, 7}));
    EXPECT_EQ(CompareMath::PlayerBars({}), (Bars{-1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(CompareMath::PlayerBars({9, 8}), (Bars{-1, 8, 9, -1, -1, -1, -1}));
}

TEST(CompareMath, ListRepliesHoldOneNumberPerAskedItem) {
    struct Case {
        const char* reply;
        size_t count;
        std::optional<std::vector<int>> values;
    };
    const Case cases[] = {
        {"25,0", 2, std::vector<int>{25, 0}},
        {"80.5,-1,60.5", 3, std::vector<int>{80, -1, 60}},
        {"12.5,", 1, std::vector<int>{12}},
        {"25", 2, std::nullopt},
        {"", 1, std::nullopt},
        {"25,abc", 2, std::nullopt},
        {"3333333333", 1, std::vector<int>{2147483647}},  // beyond int: the top, never a wrapped "no data"
    };
    for (const Case& c : cases) EXPECT_EQ(CompareMath::Numbers(c.reply, c.count), c.values) << c.reply;
}

TEST(CompareMath, GameAverageIsAWholePercentTruncated) {
    struct Case {
        const char* reply;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"0.578", 57},          {"0.999", 99},      {"1", 100},
        {"0.29", 29},           {"0", 0},           {"-1", -1},
        {"1.5", 100},           {"", std::nullopt}, {"0.5,0.5", std::nullopt},
        {"half", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CompareMath::GameAverage(c.reply), c.value) << c.reply;
}

TEST(CompareMath, CapacityAverageCountsOnlyValues) {
    struct Case {
        std::vector<int> values;
        std::optional<int> average;
    };
    const Case cases[] = {
        {{30, 0, -1}, 30}, {{30, 45}, 37}, {{0, -1}, std::nullopt}, {{}, std::nullopt}, {{100}, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(CompareMath::CapacityAverage(c.values), c.average);
}

TEST(CompareMath, BarsAndLabelsNeverShowInventedValues) {
    struct Case {
        int value;
        float share;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {-1, 0, std::nullopt},  // no data: no bar turned upside down, no "-1%"
        {0, 0, "0%"},           {57, 0.57f, "57%"},
        {100, 1, "100%"},       {101, 1, std::nullopt},  // a game not played: no "150%"
        {150, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CompareMath::BarShare(c.value), c.share) << c.value;
        EXPECT_EQ(CompareMath::PercentText(c.value), c.text) << c.value;
    }
}

TEST(CompareMath, EachDimensionHasItsOwnList) {
    const size_t counts[] = {7, 53, 60, 8, 3};
    const char* media[] = {"edad", "profesion", "pais", "estudios", "sexo"};
    for (int t = 0; t < 5; ++t) {
        const auto keys = CompareMath::Keys(t);
        ASSERT_EQ(keys.size(), counts[t]) << t;
        EXPECT_EQ(keys.front(), "0");
        EXPECT_EQ(keys.back(), std::to_string(counts[t] - 1));
        EXPECT_STREQ(CompareMath::Dimensions()[static_cast<size_t>(t)].media, media[t]);
    }
    EXPECT_TRUE(CompareMath::Keys(5).empty());
    EXPECT_TRUE(CompareMath::Keys(-1).empty());
}

TEST(MoodCount, CountsAndPercentsOfEachSide) {
    struct Case {
        const char* reply;
        int negative, positive, negPercent, posPercent;
    };
    const Case cases[] = {
        {"1,1,-1,0,", 1, 2, 33, 67},
        {"0,0,0,", 0, 0, 0, 0},
        {"0,", 0, 0, 0, 0},  // the service's answer for a pack without answers
        {"-1,1,", 1, 1, 50, 50},
        {"-1,1,1,1,1,1,1,1,", 1, 7, 12, 88},  // 12.5 to even, and the rest: always 100 together
        {"-1,-1,-1,1,", 3, 1, 75, 25},
        {"-1,-1,", 2, 0, 100, 0},
    };
    for (const Case& c : cases) {
        auto m = MoodCount::Read(c.reply);
        ASSERT_TRUE(m) << c.reply;
        EXPECT_EQ(m->negative, c.negative) << c.reply;
        EXPECT_EQ(m->positive, c.positive) << c.reply;
        EXPECT_EQ(m->NegativePercent(), c.negPercent) << c.reply;
        EXPECT_EQ(m->PositivePercent(), c.posPercent) << c.reply;
    }
    auto third = MoodCount::Read("1,1,-1,0,");
    EXPECT_FLOAT_EQ(third->NegativeShare(), 1.0f / 3);
    EXPECT_FLOAT_EQ(third->PositiveShare(), 2.0f / 3);
    EXPECT_FALSE(MoodCount::Read(""));  // a failure is not an empty success
    EXPECT_FALSE(MoodCount::Read("1,x,"));
}

TEST(EvolutionMath, SlotsMonthsAndPoints) {
    EXPECT_EQ(EvolutionMath::Slot(0, 1), 0);
    EXPECT_EQ(EvolutionMath::Slot(3, 1), 3);
    EXPECT_EQ(EvolutionMath::Slot(0, 2), 4);
    EXPECT_EQ(EvolutionMath::Slot(3, 5), 19);
    EXPECT_EQ(EvolutionMath::RestaMes(1), 4);
    EXPECT_EQ(EvolutionMath::RestaMes(5), 0);
    EXPECT_EQ(EvolutionMath::Months(12), (std::array<int, 6>{1, 12, 11, 10, 9, 8}));
    EXPECT_EQ(EvolutionMath::Months(2), (std::array<int, 6>{3, 2, 1, 12, 11, 10}));
    EXPECT_EQ(EvolutionMath::Months(6), (std::array<int, 6>{7, 6, 5, 4, 3, 2}));

    struct Case {
        const char* reply;
        std::optional<float> intel, cap, game;
    };
    const Case cases[] = {
        {"-3", -1.0f, -1.0f, -1.0f},  // no plays that week: no data, never a 0 nor a bar below the base
        {"-1", -1.0f, -1.0f, -1.0f},
        {"0", 0.0f, 0.0f, 0.0f},  // played and beaten by everyone: a real 0
        {"0.42", 0.42f, 0.42f, 42.0f},
        {"57.5", 57.5f, 57.5f, 100.0f},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvolutionMath::IntelPoint(c.reply), c.intel) << c.reply;
        EXPECT_EQ(EvolutionMath::CapPoint(c.reply), c.cap) << c.reply;
        EXPECT_EQ(EvolutionMath::GamePoint(c.reply), c.game) << c.reply;
    }
}

TEST(EvolutionMath, MoodPointsAreHalfSharesOnBothSides) {
    struct Case {
        const char* reply;
        float top, bottom;
    };
    const Case cases[] = {
        {"-1,-1,-1,1,", 37.5f, 12.5f},  // both sides alike: neither rounded
        {"0,", -1, -1},                 // no answers that week: no data on either chart, never two 0s
        {"0,0,", -1, -1},               // nor with answers on neither side
        {"1,1,", 0, 50},
        {"-1,-1,", 50, 0},
        {"-1,1,1,", 50.0f / 3, 100.0f / 3},
    };
    for (const Case& c : cases) {
        auto m = MoodCount::Read(c.reply);
        ASSERT_TRUE(m) << c.reply;
        const auto p = EvolutionMath::Mood(*m);
        EXPECT_FLOAT_EQ(p.top, c.top) << c.reply;
        EXPECT_FLOAT_EQ(p.bottom, c.bottom) << c.reply;
    }
}

}  // namespace
}  // namespace bix
