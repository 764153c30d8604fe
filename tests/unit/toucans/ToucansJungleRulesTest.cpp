// The jungle board's rules: the ladder, the deflector turns, the entries, the route and its decoys,
// and the exit the ball really takes.
#include <gtest/gtest.h>

#include <set>

#include "minigames/toucans/ToucansJungleRules.h"
#include "platform/core/Random.h"

namespace bix::test {
namespace {

using R = ToucansJungleRules;

TEST(ToucansJungleRulesTest, LadderRowsAndTheLastRowBeyond) {
    struct Case {
        int nivel, w, h, keys, decoys;
        float fade, speed;
    } cases[] = {
        {0, 3, 3, 1, 0, 1.5f, 1.25f},   {1, 3, 3, 1, 0, 1.5f, 1.0f},    {2, 3, 3, 1, 1, 1.6f, 1.25f},
        {3, 3, 3, 2, 0, 1.7f, 1.3f},    {4, 3, 4, 2, 1, 1.8f, 1.35f},   {6, 3, 4, 2, 2, 2.0f, 1.45f},
        {7, 4, 4, 3, 1, 2.1f, 1.5f},    {10, 4, 4, 4, 1, 2.4f, 1.65f},  {11, 4, 5, 3, 2, 2.5f, 1.7f},
        {14, 4, 5, 5, 3, 2.7f, 1.85f},  {15, 4, 6, 5, 3, 2.7f, 1.86f},  {18, 4, 6, 6, 5, 2.8f, 1.9f},
        {19, 4, 6, 6, 7, 2.85f, 1.95f}, {40, 4, 6, 6, 7, 2.85f, 1.95f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nivel);
        ToucansRow r = R::Row(c.nivel);
        EXPECT_EQ(r.w, c.w);
        EXPECT_EQ(r.h, c.h);
        EXPECT_EQ(r.keys, c.keys);
        EXPECT_EQ(r.decoys, c.decoys);
        EXPECT_FLOAT_EQ(r.fade, c.fade);
        EXPECT_FLOAT_EQ(r.speed, c.speed);
    }
    EXPECT_FLOAT_EQ(R::BoardScale(2), 0.2f);
    EXPECT_FLOAT_EQ(R::BoardScale(3), 0.18f);
}

TEST(ToucansJungleRulesTest, DeflectorTurnsAsSeenWithYUp) {
    struct Case {
        int dir;
        bool plus;
        int want;
    } cases[] = {{kDown, true, kLeft}, {kDown, false, kRight}, {kUp, true, kRight},  {kUp, false, kLeft},
                 {kRight, true, kUp},  {kRight, false, kDown}, {kLeft, true, kDown}, {kLeft, false, kUp}};
    for (const Case& c : cases) EXPECT_EQ(R::Turn(c.dir, c.plus), c.want) << c.dir << " " << c.plus;
}

TEST(ToucansJungleRulesTest, EntriesStartAtTheirSlotAndHeadIn) {
    struct Case {
        int side, k;
        ToucansWalker walker;
        ToucansSlot slot;
        Vector2 at;  // the slot's place on a 3 x 4 board
    } cases[] = {
        {kTopSide, 1, {1, 0, kDown}, {kTopSide, 1}, {0, 2.5f}},
        {kBottomSide, 0, {0, 3, kUp}, {kBottomSide, 0}, {-1, -2.5f}},
        {kLeftSide, 0, {0, 3, kRight}, {kLeftSide, 3}, {-2, -1.5f}},
        {kRightSide, 2, {2, 1, kLeft}, {kRightSide, 1}, {2, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        ToucansWalker w = R::Entry(c.side, c.k, 3, 4);
        EXPECT_EQ(w.x, c.walker.x);
        EXPECT_EQ(w.y, c.walker.y);
        EXPECT_EQ(w.dir, c.walker.dir);
        EXPECT_EQ(R::EntrySlot(c.side, c.k, 3, 4), c.slot);
        Vector2 p = R::SlotPosition(c.slot, 3, 4);
        EXPECT_FLOAT_EQ(p.x, c.at.x);
        EXPECT_FLOAT_EQ(p.y, c.at.y);
    }
    // Box centres, and the box number of a column and row.
    Vector2 corner = R::CellPosition(0, 0, 3, 4);
    EXPECT_FLOAT_EQ(corner.x, -1);
    EXPECT_FLOAT_EQ(corner.y, 1.5f);
    EXPECT_EQ(R::BoxIndex(2, 1, 4), 9);
}

TEST(ToucansJungleRulesTest, EdgeCellsAndTheInwardFacing) {
    // On a border parallel to the motion the facing turns the ball into the board.
    struct Case {
        ToucansWalker w;
        bool last;
        std::optional<int> inward;  // the direction after the forced turn
    } cases[] = {
        {{0, 1, kDown}, false, kRight}, {{2, 1, kUp}, false, kLeft}, {{1, 0, kRight}, false, kDown},
        {{1, 3, kLeft}, false, kUp},    {{1, 1, kDown}, false, {}},  {{1, 3, kDown}, true, {}},
        {{1, 0, kUp}, true, {}},        {{2, 3, kRight}, true, kUp}, {{0, 2, kLeft}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w.x) + "," + std::to_string(c.w.y) + " dir " + std::to_string(c.w.dir));
        EXPECT_EQ(R::LastBeforeEdge(c.w, 3, 4), c.last);
        std::optional<bool> f = R::FacingIntoBoard(c.w, 3, 4);
        ASSERT_EQ(f.has_value(), c.inward.has_value());
        if (f) {
            EXPECT_EQ(R::Turn(c.w.dir, *f), *c.inward);
        }
    }
}

TEST(ToucansJungleRulesTest, RouteStepsPlaceTurnAndFinish) {
    // Top entry in column 0 of a 3 x 3 board, two deflectors wanted.
    ToucansBoard b(3, 3);
    ToucansWalker w = R::Entry(kTopSide, 0, 3, 3);
    std::vector<ToucansDeflector> keys;
    // Not a candidate (coin 0.9, not at the edge): the cell is route, the walker moves down.
    EXPECT_EQ(R::Step(b, w, 0, 2, 0.9f, true, keys), 0);
    EXPECT_EQ(b.at(0, 0), 0);
    EXPECT_EQ(w.y, 1);
    // A candidate on the left border going down: not the last one, so it turns right whatever it drew.
    EXPECT_EQ(R::Step(b, w, 0, 2, 0.1f, true, keys), 1);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_FALSE(keys[0].plus);
    EXPECT_EQ(w.dir, kRight);
    EXPECT_EQ(b.at(0, 1), 1);
    EXPECT_EQ(w.x, 1);
    // The last one keeps its drawn facing (plus turns right into up) and the route ends straight ahead.
    EXPECT_EQ(R::Step(b, w, 1, 2, 0.2f, true, keys), 2);
    EXPECT_EQ(w.dir, kUp);
    EXPECT_EQ(b.at(1, 1), 1);
    EXPECT_EQ(b.at(1, 0), 0);
    EXPECT_EQ(R::Exit(3, 3, R::Entry(kTopSide, 0, 3, 3), keys), (ToucansSlot{kTopSide, 1}));
    // Free cells, column by column, top to bottom.
    auto free = R::FreeCells(b);
    std::vector<std::array<int, 2>> want = {{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(free, want);
}

TEST(ToucansJungleRulesTest, WalkerStuckAtTheEdgeStepsInPlaceAndPlacesNoMore) {
    // A route cell at the edge, already marked, with the walker heading out of the board.
    ToucansBoard b(3, 3);
    b.at(0, 2) = 0;
    ToucansWalker w{0, 2, kDown};
    std::vector<ToucansDeflector> keys;
    for (int i = 0; i < R::kRouteSteps; ++i) EXPECT_EQ(R::Step(b, w, 0, 2, 0.1f, true, keys), 0);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(w.x, 0);
    EXPECT_EQ(w.y, 2);
}

TEST(ToucansJungleRulesTest, RunningIntoAKeyDeflectorEndsTheRoute) {
    ToucansBoard b(3, 3);
    b.at(1, 1) = 1;
    ToucansWalker w{1, 0, kDown};
    std::vector<ToucansDeflector> keys;
    EXPECT_EQ(R::Step(b, w, 1, 3, 0.9f, true, keys), 3) << "finished with fewer placed";
    EXPECT_EQ(b.at(1, 1), 1) << "the deflector stays";
    EXPECT_EQ(b.at(1, 2), 0);
}

TEST(ToucansJungleRulesTest, ExitFollowsDecoysTooAndNeverTheEntry) {
    // Right entry in row 1 of 3 x 3; a decoy on the path sends the ball down instead of out left.
    ToucansWalker in = R::Entry(kRightSide, 1, 3, 3);
    EXPECT_EQ(R::Exit(3, 3, in, {}), (ToucansSlot{kLeftSide, 1}));
    EXPECT_EQ(R::Exit(3, 3, in, {{1, 1, true}}), (ToucansSlot{kBottomSide, 1}));
    EXPECT_EQ(R::Exit(3, 3, in, {{2, 1, false}}), (ToucansSlot{kTopSide, 2}));
}

// Whole routes as the game lays them, for every row and entry: the key count never exceeds the row's,
// decoys stay off every cell the ball crosses, and the ball never comes back out of its own slot.
TEST(ToucansJungleRulesTest, GeneratedRoutesKeepDecoysOffThePath) {
    Random::InitState(11);
    for (int nivel = 0; nivel <= 19; ++nivel) {
        const ToucansRow row = R::Row(nivel);
        for (int trial = 0; trial < 60; ++trial) {
            ToucansBoard b(row.w, row.h);
            const int side = Random::Range(0, 4);
            const int k = Random::Range(0, (side < 2 ? row.w : row.h) - 1);
            const ToucansWalker entry = R::Entry(side, k, row.w, row.h);
            ToucansWalker w = entry;
            std::vector<ToucansDeflector> keys;
            int placed = 0;
            for (int s = 0; s < R::kRouteSteps && placed < row.keys; ++s)
                placed = R::Step(b, w, placed, row.keys, static_cast<float>(Random::Value()),
                                 static_cast<float>(Random::Value()) * 10 > 5, keys);
            R::MarkPath(b, entry, keys);
            ASSERT_LE(static_cast<int>(keys.size()), row.keys);
            auto free = R::FreeCells(b);
            std::set<std::pair<int, int>> offPath;
            for (auto& c : free) offPath.insert({c[0], c[1]});
            // Walk the ball: none of its cells is free for a decoy.
            ToucansWalker ball = entry;
            for (int guard = 0; guard < 200 && b.inside(ball.x, ball.y); ++guard) {
                ASSERT_FALSE(offPath.count({ball.x, ball.y}))
                    << "nivel " << nivel << " decoy spot on the path";
                for (auto& d : keys)
                    if (d.x == ball.x && d.y == ball.y) ball.dir = R::Turn(ball.dir, d.plus);
                ball = R::Move(ball);
            }
            // Any decoys on the free cells leave the exit where the keys put it.
            std::vector<ToucansDeflector> all = keys;
            for (size_t i = 0; i < free.size() && i < static_cast<size_t>(row.decoys); ++i)
                all.push_back({free[i][0], free[i][1], i % 2 == 0});
            EXPECT_EQ(R::Exit(row.w, row.h, entry, all), R::Exit(row.w, row.h, entry, keys));
            EXPECT_NE(R::Exit(row.w, row.h, entry, all), R::EntrySlot(side, k, row.w, row.h));
        }
    }
}

}  // namespace
}  // namespace bix::test
