// The prison game's rules: its level table, targets and light-on time by level, the time a mission's
// rescues add, the board's spacing, the placing of the targets and a prisoner's touch box.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>

#include "minigames/prisonbreak/PrisonBreakRules.h"

namespace bix {
namespace {

TEST(PrisonBreakRulesTest, LevelTable) {
    const auto& rows = PrisonBreakRules::Levels();
    ASSERT_EQ(rows.size(), 19u);
    struct Case {
        size_t row;
        int hits;
        float perError;
    } cases[] = {{0, 2, 0.75f},   {1, 1, 0.8f},   {3, 4, 0.9f},    {13, 14, 1.4f},
                 {14, 21, 1.45f}, {15, 32, 1.5f}, {16, 36, 1.55f}, {18, 36, 1.65f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row].hits, c.hits);
        EXPECT_NEAR(rows[c.row].perError, c.perError, 1e-5);
    }
}

TEST(PrisonBreakRulesTest, TargetsByLevelStayAtNineFromSeventeenOn) {
    const int expected[] = {1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9};
    int previous = 1;
    for (int nivel = 0; nivel <= 16; ++nivel) {
        previous = PrisonBreakRules::TargetsFor(nivel, previous);
        EXPECT_EQ(previous, expected[nivel]) << nivel;
    }
    for (int nivel : {17, 18, 30}) EXPECT_EQ(PrisonBreakRules::TargetsFor(nivel, previous), 9) << nivel;
}

TEST(PrisonBreakRulesTest, LightOnTimeAndMissionTime) {
    struct Case {
        int nivel;
        float start, levelUp;
    } cases[] = {{0, 3.0f, 3.0f}, {5, 2.5f, 2.5f}, {17, 1.3f, 1.3f}, {25, 0.5f, 1.3f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.nivel);
        EXPECT_NEAR(PrisonBreakRules::ShowTime(3, 0.1f, c.nivel), c.start, 1e-4);  // no floor at the start
        EXPECT_NEAR(PrisonBreakRules::ShowTime(3, 0.1f, 1.3f, c.nivel), c.levelUp, 1e-4);
    }
    EXPECT_NEAR(PrisonBreakRules::Prorate(5, -0.15f, 3), 4.85f, 1e-5);
    EXPECT_NEAR(PrisonBreakRules::Prorate(3.1f, -0.15f, 3), 3, 1e-5);
    // A mission's rescues add its whole amount; one target gets it at once; none adds nothing.
    EXPECT_NEAR(PrisonBreakRules::PerRescue(5, 4) * 4, 5, 1e-5);
    EXPECT_NEAR(PrisonBreakRules::PerRescue(5, 1), 5, 1e-5);
    EXPECT_EQ(PrisonBreakRules::PerRescue(5, 0), 0);
}

TEST(PrisonBreakRulesTest, SpacingOfTheBoard) {
    struct Case {
        int c, r;
        float v, h, first;
    } cases[] = {{3, 1, 0.85f, 0.35f, -0.35f},
                 {3, 2, 1.7f / 3, 0.35f, -0.35f},
                 {4, 2, 1.7f / 3, 0.32f, -0.48f},
                 {6, 5, 1.7f / 6, 1.6f / 7, 1.6f / 7 - 0.8f}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c << " x " << c.r);
        auto s = PrisonBreakRules::SpacingFor(c.c, c.r);
        EXPECT_NEAR(s.v, c.v, 1e-5);
        EXPECT_NEAR(s.h, c.h, 1e-5);
        EXPECT_NEAR(s.first, c.first, 1e-5);
    }
    EXPECT_NEAR(PrisonBreakRules::RowY(0.85f, 0), 0.05f, 1e-5);
    EXPECT_NEAR(PrisonBreakRules::ShelfY(0.85f, 0), -0.02f, 1e-5);
    EXPECT_NEAR(PrisonBreakRules::RowY(0.5f, 2), -0.6f, 1e-5);
    // Past the last layout the last one serves.
    EXPECT_EQ(PrisonBreakRules::LayoutFor(3, 13), 3);
    EXPECT_EQ(PrisonBreakRules::LayoutFor(40, 13), 12);
}

TEST(PrisonBreakRulesTest, TargetsArePlacedOnDistinctPrisoners) {
    // Draws replayed in order: a repeat costs a try, the column comes before the shelf.
    std::deque<int> draws = {1, 0, 1, 0, 2, 1};
    auto placed = PrisonBreakRules::PlaceTargets(3, 2, 2, [&](int) {
        int d = draws.front();
        draws.pop_front();
        return d;
    });
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0], (std::pair{1, 0}));
    EXPECT_EQ(placed[1], (std::pair{2, 1}));
    // A board with fewer prisoners than targets runs out of tries with targets left over.
    std::minstd_rand rng(1);
    auto few = PrisonBreakRules::PlaceTargets(2, 1, 5, [&](int m) { return static_cast<int>(rng() % m); });
    EXPECT_EQ(few.size(), 2u);
    EXPECT_TRUE(PrisonBreakRules::PlaceTargets(0, 3, 2, [](int) { return 0; }).empty());
}

TEST(PrisonBreakRulesTest, TouchBoxOfAPrisoner) {
    struct Case {
        Vector2 touch;
        float s;
        bool in;
    } cases[] = {{{0.1f, 1.0f}, 1, true},           {{0.1f + 0.13f, 1.1f}, 1, true},
                 {{0.24f, 1.1f}, 1, false},         {{0.1f, 0.99f}, 1, false},
                 {{0.1f, 1.25f}, 1, true},          {{0.1f, 1.2f}, 0.5f, false},
                 {{0.1f - 0.06f, 1.1f}, 0.5f, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.touch.x << ", " << c.touch.y << " at scale " << c.s);
        EXPECT_EQ(PrisonBreakRules::Inside({0.1f, 1.0f}, c.s, c.touch), c.in);
    }
}

TEST(PrisonBreakRulesTest, OtherColoursNeverTheTarget) {
    std::set<int> seen;
    for (int draw = 0; draw < 4; ++draw) {
        int c = PrisonBreakRules::OtherColor(5, 2, draw);
        EXPECT_NE(c, 2);
        seen.insert(c);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 3, 4}));
}

}  // namespace
}  // namespace bix
