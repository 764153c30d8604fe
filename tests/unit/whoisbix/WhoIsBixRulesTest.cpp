// Who is Bix's rules: the ladder of boards, required and forbidden draws, the attributes of the
// second and third conditions, meeting a condition, the mixes of a wrong card and the step counter.
#include <gtest/gtest.h>

#include <set>

#include "minigames/whoisbix/WhoIsBixRules.h"

namespace bix {
namespace {

TEST(WhoIsBixRulesTest, LadderByStep) {
    struct Case {
        int level, turnDraw;
        WhoBoard board;
    } cases[] = {
        {0, 0, {1, 0, 1, 20, 2.0f, 0.3f, 0}},    {1, 0, {1, 0, 2, 20, 1.9f, 0.4f, 0}},
        {2, 0, {1, 1, 2, 20, 1.8f, 0.5f, 0}},    {4, 0, {2, 1, 3, 30, 1.7f, 0.6f, 0}},
        {6, 0, {2, 2, 4, 30, 1.6f, 0.7f, 0}},    {7, 0, {2, 2, 4, 30, 1.6f, 0.7f, 0}},
        {10, 0, {3, 2, 6, 35, 1.4f, 0.9f, 0}},   {11, 0, {3, 3, 6, 35, 1.4f, 0.9f, 0}},
        {13, 0, {3, 3, 7, 35, 1.3f, 1.0f, 0}},   {15, 0, {3, 3, 8, 35, 1.2f, 1.1f, 2}},
        {18, 0, {3, 3, 10, 35, 1.0f, 1.3f, 5}},  {20, 0, {3, 3, 10, 35, 0.8f, 1.5f, 7}},
        {21, -3, {3, 3, 10, 35, 0.7f, 1.5f, 7}}, {40, 3, {3, 3, 10, 35, 0.7f, 1.5f, 13}},
        {21, 9, {3, 3, 10, 35, 0.7f, 1.5f, 13}},  // a draw out of range is held to it
    };
    for (auto& c : cases) EXPECT_EQ(WhoIsBixRules::Ladder(c.level, c.turnDraw), c.board) << c.level;
    EXPECT_EQ(WhoIsBixRules::FirstBoard(), (WhoBoard{1, 0, 1, 20, 2.0f, 0.5f, 0}));
}

TEST(WhoIsBixRulesTest, RequiredOrForbiddenDraws) {
    using F = std::array<int, 3>;
    const F prev{7, 7, 7};  // flags the draw does not name keep what they had
    struct Case {
        int conditions, r;
        F flags;
    } cases[] = {
        {1, 0, {0, 7, 7}},  {1, 20, {0, 7, 7}}, {1, 21, {1, 7, 7}}, {1, 99, {1, 7, 7}}, {2, 59, {1, 1, 7}},
        {2, 60, {1, 0, 7}}, {2, 89, {1, 0, 7}}, {2, 90, {0, 0, 7}}, {3, 59, {1, 1, 1}}, {3, 60, {1, 1, 0}},
        {3, 90, {1, 0, 0}}, {3, 94, {1, 0, 0}}, {3, 95, {0, 0, 0}},
    };
    for (auto& c : cases)
        EXPECT_EQ(WhoIsBixRules::DrawTruth(c.conditions, c.r, prev), c.flags) << c.conditions << " " << c.r;
}

TEST(WhoIsBixRulesTest, SecondAndThirdAttributesDifferFromTheFirst) {
    struct Case {
        int first, draw, conditions, t1, t2, expected;
    } cases[] = {
        {1, 2, 2, 1, 1, 2},  // a different draw stands
        {1, 1, 2, 1, 1, 0},  // the same: the one below
        {0, 0, 3, 1, 1, 3},  // 0 wraps to 3
        {0, 1, 2, 0, 0, 3},  // two forbidden alone: the second is the body
        {3, 2, 2, 0, 0, 2},  // unless the first already is
        {0, 1, 3, 0, 0, 1},  // with three conditions the rule does not apply
    };
    for (auto& c : cases)
        EXPECT_EQ(WhoIsBixRules::SecondAttribute(c.first, c.draw, c.conditions, c.t1, c.t2), c.expected)
            << c.first << " " << c.draw;
    for (int first = 0; first < 4; ++first)
        for (int second = 0; second < 4; ++second) {
            if (second == first) continue;
            for (int draw = 0; draw < 4; ++draw) {
                const int third = WhoIsBixRules::ThirdAttribute(first, second, draw);
                EXPECT_NE(third, first) << first << second << draw;
                EXPECT_NE(third, second) << first << second << draw;
                EXPECT_GE(third, 0);
                EXPECT_LT(third, 4);
            }
        }
    EXPECT_EQ(WhoIsBixRules::ThirdAttribute(3, 1, 2), 2);  // a free draw stands
    EXPECT_EQ(WhoIsBixRules::ThirdAttribute(2, 3, 3), 1);  // the second's, then the first's, slot below
}

TEST(WhoIsBixRulesTest, MeetingACondition) {
    const WhoCond redTopHat{0, 0, 1}, noRedTopHat{0, 0, 0};
    struct Case {
        const WhoCond& c;
        int type, color;
        bool meets;
    } cases[] = {
        {redTopHat, 0, 0, true},    {redTopHat, 0, 1, false},  {redTopHat, 1, 0, false},
        {redTopHat, -1, 0, false},  // no hat at all
        {noRedTopHat, 0, 0, false}, {noRedTopHat, 0, 2, true}, {noRedTopHat, 2, 0, true},
        {noRedTopHat, -1, 0, true},  // an absent accessory meets a forbidden condition
    };
    for (auto& c : cases) EXPECT_EQ(WhoIsBixRules::Meets(c.c, c.type, c.color), c.meets) << c.type << c.color;
}

TEST(WhoIsBixRulesTest, AWrongCardBreaksAtLeastOneCondition) {
    EXPECT_EQ(WhoIsBixRules::BadMix(1, 0), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(WhoIsBixRules::BadMix(2, 1), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(WhoIsBixRules::BadMix(2, 2), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(WhoIsBixRules::BadMix(3, 6), (std::array<bool, 3>{true, false, true}));
    for (int n = 2; n <= 3; ++n) {
        std::set<std::array<bool, 3>> seen;
        for (int r = 0; r < (n == 2 ? 3 : 7); ++r) {
            auto mix = WhoIsBixRules::BadMix(n, r);
            int met = 0;
            for (int i = 0; i < n; ++i) met += mix[static_cast<size_t>(i)];
            EXPECT_LT(met, n) << n << " " << r;
            for (int i = n; i < 3; ++i) EXPECT_FALSE(mix[static_cast<size_t>(i)]);
            seen.insert(mix);
        }
        EXPECT_EQ(seen.size(), n == 2 ? 3u : 7u) << "every mix is its own";
    }
}

TEST(WhoIsBixRulesTest, OtherThanSkipsTheExcludedIndex) {
    struct Case {
        int count, excluded, draw, expected;
    } cases[] = {{3, 0, 0, 1}, {3, 0, 1, 2}, {3, 1, 0, 0}, {3, 1, 1, 2},
                 {3, 2, 1, 1}, {6, 5, 4, 4}, {1, 0, 0, 0}, {4, -1, 2, 2}};
    for (auto& c : cases)
        EXPECT_EQ(WhoIsBixRules::OtherThan(c.count, c.excluded, c.draw), c.expected)
            << c.count << " " << c.excluded << " " << c.draw;
}

TEST(WhoIsBixRulesTest, StepRisesOnlyPastTheBoardsNeed) {
    struct Case {
        WhoStep before;
        int need;
        WhoStep after;
    } cases[] = {
        {{2, 0}, 2, {2, 0}},  // equal is not enough
        {{3, 0}, 2, {1, 1}},  // the third right tap of one-card boards
        {{9, 4}, 4, {5, 5}},  // one step per board, the rest carries over
        {{0, 3}, 6, {0, 3}},
    };
    for (auto& c : cases) EXPECT_EQ(WhoIsBixRules::Next(c.before, c.need), c.after);
    EXPECT_EQ(WhoIsBixRules::LevelNext(3), 6);
    EXPECT_TRUE(WhoIsBixRules::NoAccessory(35));
    EXPECT_FALSE(WhoIsBixRules::NoAccessory(36));
    EXPECT_FALSE(WhoIsBixRules::KeepsAccessory(25));
    EXPECT_TRUE(WhoIsBixRules::KeepsAccessory(26));
}

}  // namespace
}  // namespace bix
