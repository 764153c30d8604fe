// The mirror field's rules: the ladder and the level row each board writes, the lines on either side
// of the axis, and the planting of boards.
#include <gtest/gtest.h>

#include <set>

#include "minigames/zurizer/ZurizerRules.h"
#include "platform/core/Random.h"

namespace bix::test {
namespace {

using R = ZurizerRules;

TEST(ZurizerRulesTest, LadderAndTheLevelRowOfEachBoard) {
    struct Case {
        int nivel, eggs, rows, cols, boards;
        bool oneSide;
        float perBoard, error;
        int hits;
        float perHit;
    } cases[] = {
        {0, 2, 4, 4, 1, true, 3.5f, 0.5f, 2, (3.5f / 2 + 0.052f) * 1.2f},
        {1, 2, 4, 4, 3, true, 3.4f, 0.55f, 6, (3.4f / 2 + 0.052f) * 1.2f},
        {2, 3, 6, 4, 4, true, 3.3f, 0.65f, 12, (3.3f / 3 + 0.052f) * 1.2f},
        {5, 5, 6, 6, 3, true, 3.1f, 0.9f, 15, (3.1f / 5 + 0.052f) * 1.2f},
        {6, 4, 6, 6, 2, false, 3.2f, 0.95f, 8, (3.2f / 4 + 0.052f) * 1.2f},
        {9, 7, 8, 6, 4, false, 2.9f, 1.25f, 28, (2.9f / 7 + 0.052f) * 1.2f},
        {14, 12, 8, 6, 6, false, 2.3f, 2.3f, 72, (2.3f / 12 + 0.052f) * 1.2f},
        {20, 12, 8, 6, 9, false, 1.1f, 3.55f, 108, (1.1f / 12 + 0.052f) * 1.2f},
        {35, 12, 8, 6, 9, false, 1.1f, 3.55f, 108, (1.1f / 12 + 0.052f) * 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nivel);
        ZurizerRow r = R::Row(c.nivel);
        EXPECT_EQ(r.eggs, c.eggs);
        EXPECT_EQ(r.rows, c.rows);
        EXPECT_EQ(r.cols, c.cols);
        EXPECT_EQ(r.boards, c.boards);
        EXPECT_EQ(r.one_side, c.oneSide);
        EXPECT_FLOAT_EQ(r.tiempo_round, c.perBoard);
        EXPECT_FLOAT_EQ(r.error, c.error);
        EXPECT_EQ(R::HitsNeeded(r), c.hits);
        EXPECT_FLOAT_EQ(R::SecondsPerHit(r), c.perHit);
    }
}

TEST(ZurizerRulesTest, LinesCountOutwardFromTheAxisInMirrorOrder) {
    // Horizontal axis between rows 3 and 4: line 1 is row 3 above and row 4 below.
    auto top1 = R::Line(true, true, 1, 8, 6), bot1 = R::Line(true, false, 1, 8, 6);
    ASSERT_EQ(top1.size(), 6u);
    EXPECT_EQ(top1.front(), (ZurizerCell{3, 0}));
    EXPECT_EQ(bot1.front(), (ZurizerCell{4, 0}));
    for (size_t i = 0; i < top1.size(); ++i) EXPECT_EQ(R::Mirror(top1[i], true), bot1[i]);
    EXPECT_EQ(R::Line(true, true, 4, 8, 6).front(), (ZurizerCell{0, 0}));
    // Four columns in use drop the first and the last hole of every row.
    auto narrow = R::Line(true, false, 2, 6, 4);
    ASSERT_EQ(narrow.size(), 4u);
    EXPECT_EQ(narrow.front(), (ZurizerCell{5, 1}));
    EXPECT_EQ(narrow.back(), (ZurizerCell{5, 4}));
    EXPECT_TRUE(R::Line(true, true, 3, 4, 4).empty()) << "four rows use lines 1 and 2 only";
    // Vertical axis between columns 2 and 3, with 4 rows in use: the middle rows 2 to 5.
    auto left1 = R::Line(false, true, 1, 4, 6), right3 = R::Line(false, false, 3, 4, 6);
    ASSERT_EQ(left1.size(), 4u);
    EXPECT_EQ(left1.front(), (ZurizerCell{2, 2}));
    EXPECT_EQ(right3.back(), (ZurizerCell{5, 5}));
    EXPECT_EQ(R::Mirror({2, 2}, false), (ZurizerCell{2, 3}));
    struct Case {
        bool horizontal;
        int rows, cols, lines;
    } counts[] = {{true, 4, 4, 2}, {true, 6, 4, 3}, {true, 8, 6, 4}, {false, 8, 4, 2}, {false, 6, 6, 3}};
    for (const Case& c : counts) EXPECT_EQ(R::LineCount(c.horizontal, c.rows, c.cols), c.lines);
}

// Boards of every row on both axes: pairs mirror each other, use distinct holes in use, never more
// eggs than asked, and with one side on every flag is on the same side.
TEST(ZurizerRulesTest, PlantedPairsMirrorAcrossTheAxis) {
    Random::InitState(3);
    for (int nivel = 0; nivel <= 20; ++nivel) {
        const ZurizerRow row = R::Row(nivel);
        for (bool horizontal : {true, false})
            for (int trial = 0; trial < 25; ++trial) {
                SCOPED_TRACE(std::to_string(nivel) + (horizontal ? " horizontal" : " vertical"));
                auto pairs = R::Plant(horizontal, row, 4);
                ASSERT_EQ(static_cast<int>(pairs.size()), row.eggs);
                std::set<std::pair<int, int>> used;
                std::set<bool> flagSides;
                for (const ZurizerPair& p : pairs) {
                    EXPECT_EQ(R::Mirror(p.flag, horizontal), p.correct);
                    EXPECT_TRUE(R::InUse(p.flag, row.rows, row.cols));
                    EXPECT_TRUE(R::InUse(p.correct, row.rows, row.cols));
                    EXPECT_TRUE(used.insert({p.flag.row, p.flag.col}).second);
                    EXPECT_TRUE(used.insert({p.correct.row, p.correct.col}).second);
                    EXPECT_GE(p.design, 0);
                    EXPECT_LT(p.design, 4);
                    flagSides.insert(horizontal ? p.flag.row < R::kRows / 2 : p.flag.col < R::kCols / 2);
                }
                if (row.one_side) {
                    EXPECT_EQ(flagSides.size(), 1u);
                }
            }
    }
}

}  // namespace
}  // namespace bix::test
