// What the comparison screens draw from the hub's numbers and the population's replies, worked out by
// hand: which rows they have and what each side of a row says.
#include <gtest/gtest.h>

#include "core/catalogue/BixGame.h"
#include "stats/compare/ComparisonRows.h"

namespace bix {
namespace {

using Kind = CompareSide::Kind;

TEST(ComparisonRows, EachSideSaysValueNoDataOrNotPlayed) {
    struct Case {
        int value;
        Kind kind;
        const char* text;
        float share;
    };
    const Case cases[] = {
        {57, Kind::Value, "57%", 0.57f},
        {0, Kind::Value, "0%", 0.0f},  // a real 0: its text, no bar
        {100, Kind::Value, "100%", 1.0f},
        {-1, Kind::NoData, "Compare/nodata", 0.0f},  // nothing to average, or not loaded: no "-1%"
        {-37, Kind::NoData, "Compare/nodata", 0.0f},
        {101, Kind::NotPlayed, "Compare/notplayed", 0.0f},  // a game never played: no "101%"
        {150, Kind::NotPlayed, "Compare/notplayed", 0.0f},  // nor "150%", nor a bar past its track
    };
    for (const Case& c : cases) {
        const CompareSide s = CompareSide::Of(c.value);
        EXPECT_EQ(s.kind, c.kind) << c.value;
        EXPECT_EQ(s.text, c.text) << c.value;
        EXPECT_FLOAT_EQ(s.share, c.share) << c.value;
    }
}

// Three capacities: 1 holds sub-capacities 1-3, 2 holds 4-5, 3 holds 6 and 9 (9 is not on the screen).
std::vector<Capacidad> Caps() {
    std::vector<Capacidad> caps(3);
    caps[0].id = 1;
    caps[0].subcapacidades = {1, 2, 3};
    caps[1].id = 2;
    caps[1].subcapacidades = {4, 5};
    caps[2].id = 3;
    caps[2].subcapacidades = {6, 9};
    return caps;
}

TEST(ComparisonRows, CapacitiesListOnlyThoseThePlayerHasAValueFor) {
    struct Case {
        const char* what;
        std::vector<Vector3> subcaps;  // (id, the player's value, the population's)
        std::vector<CapCompareRow> rows;
    };
    const Case cases[] = {
        {"each its mean, truncated",
         {{1, 30, 40}, {2, 31, 41}, {3, 0, -1}, {4, 50, 20}, {5, 51, 21}, {6, 10, 0}},
         {{0, 30, 40}, {1, 50, 20}, {2, 10, -1}}},
        {"0 and -1 are no data on either side: 30, 0, -1 give 30",
         {{1, 30, 0}, {2, 0, 60}, {3, -1, -1}, {4, -1, 70}, {5, 0, 80}, {6, -1, -1}},
         {{0, 30, 60}}},
        {"a capacity whose players' slice has no data keeps its row, its population side without data",
         {{1, -1, 10}, {2, -1, 10}, {3, -1, 10}, {4, 5, -1}, {5, 7, 0}, {6, -1, 5}},
         {{1, 6, -1}}},
        {"nothing of the player's: no rows", {{1, -1, 50}, {4, 0, 50}, {6, -1, 50}}, {}},
        {"no sub-capacities at all", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ComparisonRows::Caps(Caps(), c.subcaps), c.rows) << c.what;
}

TEST(ComparisonRows, CapacityRequestNamesEverySubCapacityInTheHubsOrder) {
    EXPECT_EQ(ComparisonRows::CapsField({{3, 1}, {5, 1}, {12, -1}}), "3,5,12");
    EXPECT_EQ(ComparisonRows::CapsField({{7, 0}}), "7");
    EXPECT_EQ(ComparisonRows::CapsField({}), "");
}

TEST(ComparisonRows, CapacityReplyIsReadWholeOrNotAtAll) {
    const std::vector<Vector3> subcaps{{3, 10, 0}, {5, 20, 0}, {12, 30, 0}};
    struct Case {
        const char* reply;
        std::optional<std::vector<float>> population;  // the z of each, in the asked order
    };
    const Case cases[] = {
        {"40,20.5,-1", std::vector<float>{40, 20, -1}},  // half to even; a slice without data
        {"40,21.5,-3.2,", std::vector<float>{40, 22, -1}},
        {"", std::nullopt},  // the failed request
        {"40,20", std::nullopt},
        {"40,20,30,50", std::nullopt},
        {"40,abc,30", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = ComparisonRows::WithPopulation(subcaps, c.reply);
        ASSERT_EQ(got.has_value(), c.population.has_value()) << c.reply;
        if (!got) continue;
        for (size_t i = 0; i < subcaps.size(); ++i) {
            EXPECT_EQ((*got)[i].x, subcaps[i].x) << c.reply;
            EXPECT_EQ((*got)[i].y, subcaps[i].y) << c.reply;  // the player's side stays
            EXPECT_EQ((*got)[i].z, (*c.population)[i]) << c.reply;
        }
    }
    EXPECT_FALSE(ComparisonRows::WithPopulation({}, "").has_value());
}

TEST(ComparisonRows, GamesAreTheGamesTabsWithTheirOwnIdsAndStandings) {
    std::vector<BixGame> games(4);
    games[0].id = 1;
    games[1].id = 2;
    games[1].inDev = true;  // no standing yet: no row, no request
    games[2].id = 5;
    games[3].id = 7;
    struct Case {
        const char* what;
        std::vector<int> percentiles;  // the hub's, in catalogue order
        std::vector<GameCompareRow> rows;
    };
    const Case cases[] = {
        {"each game's own id and its standing at its catalogue index",
         {56, 101, 101, 30},
         {{0, 1, 56}, {2, 5, 101}, {3, 7, 30}}},
        {"a standing the hub has not got reads as not loaded", {56}, {{0, 1, 56}, {2, 5, -1}, {3, 7, -1}}},
        {"no hub: every standing not loaded, never invented", {}, {{0, 1, -1}, {2, 5, -1}, {3, 7, -1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ComparisonRows::Games(games, c.percentiles), c.rows) << c.what;
    EXPECT_TRUE(ComparisonRows::Games({}, {56}).empty());
}

}  // namespace
}  // namespace bix
