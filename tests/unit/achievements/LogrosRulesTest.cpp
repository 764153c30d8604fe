#include <gtest/gtest.h>

#include "core/ui/LogrosBanner.h"
#include "home/achievements/LogrosRules.h"

namespace bix {
namespace {

// Thresholds 100/200/300, zanuis 10/20/30, experience 1/2/3 (the record's defaults).
Logro At(int counter, int trophy, int id = 5) {
    Logro l;
    l.id = id;
    l.interacciones = counter;
    l.trophy = trophy;
    return l;
}

TEST(LogrosRules, WhatARowShows) {
    struct Case {
        int counter, trophy;
        std::array<bool, 3> trophies;
        LogrosRules::Reward reward;
        std::string progress;
        float scale;  // of a bar whose full scale is 2
        bool ready;
        int reached;
    };
    const Case cases[] = {
        {250, 0, {true, true, false}, {30, 3}, "250/100", 2.0f, true, 2},    // two tiers at once
        {300, 0, {true, true, true}, {60, 6}, "300/100", 2.0f, true, 3},     // all three at once
        {150, 1, {true, false, false}, {20, 2}, "150/200", 1.5f, false, 1},  // next tier alone
        {50, 0, {false, false, false}, {10, 1}, "50/100", 1.0f, false, 0},
        {0, 0, {false, false, false}, {10, 1}, "0/100", 0.0f, false, 0},
        {-40, 0, {false, false, false}, {10, 1}, "-40/100", 0.0f, false, 0},  // a negative counter empties
                                                                              // the bar
        {320, 2, {true, true, true}, {30, 3}, "320/300", 2.0f, true, 3},
        {900, 3, {true, true, true}, {0, 0}, "900/300", 2.0f, false, 3},  // all collected: nothing waits
    };
    for (const Case& c : cases) {
        const Logro l = At(c.counter, c.trophy);
        SCOPED_TRACE(std::to_string(c.counter) + " with " + std::to_string(c.trophy) + " collected");
        EXPECT_EQ(LogrosRules::Trophies(l), c.trophies);
        EXPECT_EQ(LogrosRules::Pending(l), c.reward);
        EXPECT_EQ(LogrosRules::ProgressText(l), c.progress);
        EXPECT_FLOAT_EQ(LogrosRules::ProgressScale(l, 2.0f), c.scale);
        EXPECT_EQ(l.isReady(), c.ready);
        EXPECT_EQ(LogrosRules::TierReached(l), c.reached);
    }
}

TEST(LogrosRules, ListCountsAndScroll) {
    std::vector<Logro> list;
    for (int i = 0; i < 10; ++i) list.push_back(At(0, 0, i));
    list[1].trophy = 3, list[2].trophy = 2, list[3].trophy = 2;  // 7 tiers collected in all
    EXPECT_EQ(LogrosRules::CollectedTiers(list), 7);
    EXPECT_FLOAT_EQ(LogrosRules::ScrollTarget(list, 100), 0) << "nothing ready: the list stays at its top";

    list[4].interacciones = 100;  // the first ready one, at index 4
    list[7].interacciones = 100;
    EXPECT_FLOAT_EQ(LogrosRules::ScrollTarget(list, 100), 4 * 334 - 100);
    list[0].interacciones = 100;  // the first row never moves the list
    EXPECT_FLOAT_EQ(LogrosRules::ScrollTarget(list, 100), 4 * 334 - 100);
    EXPECT_FLOAT_EQ(LogrosRules::ScrollTarget(list, 2000), 7 * 334 - 2000)
        << "rows above the top are passed over";

    list[9] = At(100, 0, -3);  // ready, but its id is never stored: not in the badge
    EXPECT_EQ(LogrosRules::ReadyCount(list), 3);
}

TEST(LogrosBanner, TextAndTrophyOfTheTierJustReached) {
    Logro l = At(100, 0);
    l.name = "Plain name";
    EXPECT_NE(LogrosBanner::BannerText(l).find("\n\"Plain name\""), std::string::npos)
        << "an empty title shows the plain name in quotes on the second line";
    const std::pair<int, int> tiers[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {-1, 0}};
    for (auto [trophy, icon] : tiers) {
        l.trophy = trophy;
        EXPECT_EQ(LogrosBanner::TrophyIndex(l), icon) << trophy;
    }
}

}  // namespace
}  // namespace bix
