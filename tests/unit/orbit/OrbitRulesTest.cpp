// The orbit game's rules: its ladder with the shots raised to the planets, the turn of a board, the
// mark that raises the row, which cannon takes which colour, a cannon's touch strip and the end of a
// board.
#include <gtest/gtest.h>

#include "minigames/orbit/OrbitRules.h"

namespace bix {
namespace {

TEST(OrbitRulesTest, Ladder) {
    struct Case {
        int lvl;
        std::array<int, 3> planets, shots;
        int direction;
        float speed, size, hit, error;
        int factor;
    } cases[] = {
        {0, {5, 0, 0}, {10, 0, 0}, 1, 50, 0.027f, 2.0f, 0.5f, 1},
        {4, {4, 4, 0}, {9, 9, 0}, 1, 50, 0.027f, 1.8f, 0.6f, 1},
        {7, {5, 5, 0}, {10, 10, 0}, -1, 50, 0.027f, 1.7f, 0.7f, 1},
        {9, {6, 5, 0}, {11, 10, 0}, 2, 75, 0.027f, 1.6f, 0.7f, 2},
        {12, {5, 4, 4}, {10, 9, 9}, 2, 75, 0.027f, 1.4f, 0.8f, 2},
        {15, {5, 5, 4}, {9, 9, 8}, 2, 75, 0.02f, 1.3f, 0.9f, 2},
        {20, {6, 6, 5}, {8, 7, 7}, 2, 100, 0.02f, 1.0f, 1.1f, 2},
        {26, {7, 7, 6}, {8, 8, 7}, 2, 100, 0.02f, 0.7f, 1.4f, 2},
        {27, {7, 7, 6}, {7, 7, 6}, 2, 100, 0.02f, 0.7f, 1.5f, 2},
        {90, {7, 7, 6}, {7, 7, 6}, 2, 100, 0.02f, 0.7f, 1.5f, 2},  // the last row serves every row above
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.lvl);
        OrbitRow r = OrbitRules::Row(c.lvl);
        EXPECT_EQ(r.planets, c.planets);
        EXPECT_EQ(r.shots, c.shots);
        EXPECT_EQ(r.direction, c.direction);
        EXPECT_FLOAT_EQ(r.speed, c.speed);
        EXPECT_FLOAT_EQ(r.size, c.size);
        EXPECT_FLOAT_EQ(r.perHit, c.hit);
        EXPECT_FLOAT_EQ(r.perError, c.error);
        EXPECT_EQ(r.boardsFactor, c.factor);
    }
    // Every row gives each slot at least as many shots as planets.
    for (int lvl = 0; lvl < OrbitRules::kRows; ++lvl) {
        OrbitRow r = OrbitRules::Row(lvl);
        for (int s = 0; s < 3; ++s) EXPECT_GE(r.shots[s], r.planets[s]) << lvl;
    }
}

TEST(OrbitRulesTest, RotationAndTheMark) {
    EXPECT_FLOAT_EQ(OrbitRules::RotateSpeed(1, 50, 99), 50);
    EXPECT_FLOAT_EQ(OrbitRules::RotateSpeed(-1, 50, 0), -50);
    EXPECT_FLOAT_EQ(OrbitRules::RotateSpeed(2, 75, 50), -75);  // a draw of at most 50 turns back
    EXPECT_FLOAT_EQ(OrbitRules::RotateSpeed(2, 75, 51), 75);
    EXPECT_EQ(OrbitRules::NextMark(OrbitRules::Row(0)), 5);
    EXPECT_EQ(OrbitRules::NextMark(OrbitRules::Row(12)), 26);  // 2 x 13
    EXPECT_EQ(OrbitRules::NextMark(OrbitRules::Row(27)), 40);
}

TEST(OrbitRulesTest, CannonsBySlotsInPlay) {
    struct Case {
        std::array<int, 3> shots, arm;
    } cases[] = {
        {{10, 0, 0}, {-1, 0, -1}},  // one colour: the centre
        {{9, 9, 0}, {0, -1, 1}},    // two: left and right
        {{9, 9, 9}, {0, 2, 1}},     // three: all of them
    };
    for (auto& c : cases) EXPECT_EQ(OrbitRules::Arm(c.shots), c.arm);
}

TEST(OrbitRulesTest, TouchStripOfACannon) {
    struct Case {
        float x, y, cannonX, s;
        bool in;
    } cases[] = {{0.1f, -0.5f, 0, 1, true},  {0.18f, -0.5f, 0, 1, false},   {0.1f, 0, 0, 1, false},
                 {0.1f, 0.3f, 0, 1, false},  {0.5f, -0.9f, 0.36f, 1, true}, {0.1f, -0.5f, 0, 0.5f, false},
                 {-0.17f, -0.1f, 0, 1, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " by " << c.cannonX << " at " << c.s);
        EXPECT_EQ(OrbitRules::InStrip(c.x, c.y, c.cannonX, c.s), c.in);
    }
}

TEST(OrbitRulesTest, EndOfABoard) {
    using B = OrbitRules::Board;
    struct Case {
        const char* what;
        std::array<int, 3> left, armed, ammo;
        B state;
    } cases[] = {
        {"every planet hit", {0, 0, 0}, {-1, 0, -1}, {0, 3, 0}, B::Cleared},
        {"one colour, shots left", {2, 0, 0}, {-1, 0, -1}, {-1, 1, -1}, B::Going},
        {"one colour, empty", {2, 0, 0}, {-1, 0, -1}, {-1, 0, -1}, B::Lost},
        {"an empty cannon whose colour is done", {0, 1, 0}, {0, -1, 1}, {0, -1, 2}, B::Going},
        {"the needed cannon is empty", {0, 1, 0}, {0, -1, 1}, {5, -1, 0}, B::Lost},
        {"three colours, one still loaded", {1, 1, 1}, {0, 2, 1}, {0, 1, 0}, B::Going},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OrbitRules::State(c.left, c.armed, c.ammo), c.state);
    }
    EXPECT_EQ(OrbitRules::SlotOf("Green"), 1);
    EXPECT_EQ(OrbitRules::SlotOf("White"), -1);
    EXPECT_STREQ(OrbitRules::SlotName(2), "Red");
}

}  // namespace
}  // namespace bix
