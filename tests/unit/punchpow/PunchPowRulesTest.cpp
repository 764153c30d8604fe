// The boxing rhythm game's tables and checks: level table, note lengths, tap tolerance, the drummer's
// ladder, the failed-try marks and the two halves of the ring.
#include <gtest/gtest.h>

#include <set>

#include "minigames/punchpow/PunchPowRules.h"
#include "platform/core/Random.h"

namespace bix {
namespace {

// From row 2 to row 11 tiempoAcierto falls by 0.05 a row, from 0.95 to 0.5, and then stays there.
// From row 12 three hits are needed instead of two, and tiempoError keeps growing by 0.05 a row:
// 0.5 at row 12, 0.9 at row 20, 1.15 at row 25.
TEST(PunchPowRulesTest, LevelTable) {
    const auto rows = PunchPowRules::LevelTable();
    ASSERT_EQ(rows.size(), 26u);
    struct Case {
        int row, hits;
        float plus, minus;
    } cases[] = {{0, 2, 1, 0.15f},     {1, 2, 1, 0.2f},      {2, 2, 0.95f, 0.25f}, {3, 2, 0.9f, 0.25f},
                 {5, 2, 0.8f, 0.31f},  {10, 2, 0.55f, 0.4f}, {11, 2, 0.5f, 0.45f}, {12, 3, 0.5f, 0.5f},
                 {13, 3, 0.5f, 0.55f}, {20, 3, 0.5f, 0.9f},  {25, 3, 0.5f, 1.15f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row].aciertosNecesarios, c.hits);
        EXPECT_NEAR(rows[c.row].tiempoAcierto, c.plus, 1e-5);
        EXPECT_NEAR(rows[c.row].tiempoError, c.minus, 1e-5);
    }
}

// Index 0 is a whole note of four beats, and each later index halves it. At 80 beats a minute a
// beat lasts 60 / 80 = 0.75 seconds, so the whole note lasts 3 and the last entry 0.1875.
TEST(PunchPowRulesTest, NoteLengthsFollowTheTempo) {
    struct Case {
        float bpm;
        std::array<float, 5> seconds;
    } cases[] = {{60, {4, 2, 1, 0.5f, 0.25f}},
                 {120, {2, 1, 0.5f, 0.25f, 0.125f}},
                 {80, {3, 1.5f, 0.75f, 0.375f, 0.1875f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bpm);
        auto t = PunchPowRules::Tempos(c.bpm);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(t[i], c.seconds[i], 1e-5);
    }
}

// The margin is a fraction of the expected interval, not a number of seconds. For 0.5 with a
// margin of 0.25 the slack is 0.125, so 0.375 and 0.625 pass while 0.3749 and 0.6251 fail. A
// margin of 0 accepts only the exact interval.
TEST(PunchPowRulesTest, TapInsideTheToleranceBothEndsIncluded) {
    struct Case {
        float tempo, expected, margen;
        bool ok;
    } cases[] = {
        {0.5f, 0.5f, 0.25f, true},     {0.625f, 0.5f, 0.25f, true},   {0.375f, 0.5f, 0.25f, true},
        {0.6251f, 0.5f, 0.25f, false}, {0.3749f, 0.5f, 0.25f, false}, {0, 0.5f, 0.25f, false},
        {1.5f, 1, 0.5f, true},         {0.5f, 1, 0.5f, true},         {1.51f, 1, 0.5f, false},
        {0.25f, 0.25f, 0, true},       {0.26f, 0.25f, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tempo << " vs " << c.expected << " ± " << c.margen);
        EXPECT_EQ(PunchPowRules::IntervalOk(c.tempo, c.expected, c.margen), c.ok);
    }
}

TEST(PunchPowRulesTest, NotesAreDrawnInTheRowsRangeTopExcluded) {
    struct Case {
        DrummerLevel row;
        std::set<int> allowed;
    } cases[] = {
        {{80, 1, 4, 4, 0.3f}, {1, 2, 3}}, {{80, 2, 3, 4, 0.3f}, {2}},
        {{80, 3, 3, 4, 0.3f}, {3}},     // an empty range gives its lower end
        {{80, 3, 9, 4, 0.3f}, {3, 4}},  // never past the quarter beat
        {{80, -2, 1, 4, 0.3f}, {0}},    // never before the whole note
    };
    Random::InitState(3);
    for (const auto& c : cases) {
        std::set<int> seen;
        // Repeats the draw enough times for each allowed note to turn up, since the comparison
        // below fails on a missing note as well as on a forbidden one. The fixed seed makes the
        // outcome repeatable.
        for (int i = 0; i < 400; ++i) seen.insert(PunchPowRules::DrawNote(c.row));
        EXPECT_EQ(seen, c.allowed) << c.row.shorter << ".." << c.row.largest;
    }
}

TEST(PunchPowRulesTest, DrummerRisesOneRowPerTwoSuccesses) {
    using L = PunchPowRules::Ladder;
    // The ladder holds the row and the successes in a row on it. The second success moves up a row
    // and resets the count, so {8, 1} becomes {9, 0}. On the last row the count simply goes on,
    // and with a single row that already applies at row 0.
    struct Case {
        L before;
        int rows;
        L after;
    } cases[] = {
        {{0, 0}, 10, {0, 1}},
        {{0, 1}, 10, {1, 0}},
        {{8, 1}, 10, {9, 0}},
        // At the last row the pattern keeps that row's settings.
        {{9, 0}, 10, {9, 1}},
        {{9, 1}, 10, {9, 2}},
        {{9, 2}, 10, {9, 3}},
        {{0, 1}, 1, {0, 2}},
    };
    for (const auto& c : cases) {
        L got = PunchPowRules::AfterSuccess(c.before, c.rows);
        EXPECT_EQ(got, c.after) << c.before.nivel << "/" << c.before.seguidos;
    }
}

// With 2, 1 or 0 tries left the marks are 3 minus the tries. Three left is a case of its own that
// also gives 3, and values outside 0 to 3 give -1.
TEST(PunchPowRulesTest, FailMarksByTriesLeft) {
    struct Case {
        int left, marks;
    } cases[] = {{2, 1}, {1, 2}, {0, 3}, {3, 3}, {4, -1}, {-1, -1}};
    for (const auto& c : cases) EXPECT_EQ(PunchPowRules::FailMarks(c.left), c.marks) << c.left;
}

// Side 0 is left, 1 is right and -1 is neither. The exact middle belongs to no side, and a tap at
// height 0.9 or above is ignored, while one at -0.99 still counts.
TEST(PunchPowRulesTest, HalvesOfTheRing) {
    struct Case {
        float x, y;
        int side;
    } cases[] = {{-0.3f, 0, 0},    {0.3f, 0, 1},       {-0.5f, -0.99f, 0}, {0.5f, 0.89f, 1},
                 {0.3f, 0.9f, -1}, {-0.3f, 0.95f, -1}, {0, 0, -1}};
    for (const auto& c : cases) EXPECT_EQ(PunchPowRules::TapSide(c.x, c.y), c.side) << c.x << "," << c.y;
}

}  // namespace
}  // namespace bix
