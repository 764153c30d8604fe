// The games page's order, the tutorial's cap, the filters' button names and the button look.
#include <gtest/gtest.h>

#include "game/catalogue/GamesMenuOrder.h"

namespace bix {
namespace {

BixGame Game(int id, int unlockLevel, bool isNew = false, int sorting = 0, bool free = false) {
    BixGame g;
    g.id = id;
    g.name = "game " + std::to_string(id);
    g.unlockLevel = unlockLevel;
    g.isNew = isNew;
    g.sorting_order = sorting;
    g.isFree = free;
    return g;
}

std::vector<int> Ids(const std::vector<BixGame>& games) {
    std::vector<int> ids;
    for (auto& g : games) ids.push_back(g.id);
    return ids;
}

// Catalogue order differs from unlock order on purpose.
std::vector<BixGame> Catalogue() {
    // Sorted by unlock level, the ids are 1, 5, 3, 6, 4, 2, 7; sorted by key from the highest
    // down, they are 4, 1, 5, 3, 6, 2, 7.
    return {Game(1, 0, false, 305, true), Game(2, 6, true, 5),  Game(3, 2, false, 301), Game(4, 4, true, 320),
            Game(5, 1, false, 303),       Game(6, 3, false, 8), Game(7, 9, false, 2)};
}

TEST(GamesMenuOrderTest, OrderByLevelAndTutorial) {
    // Below level 5, a game moves to the front when it is new and its unlock level is at most the
    // player's. At level 4 that is game 4 alone, and the others keep their order behind it. The
    // tutorial skips this step, so its buttons stay in the order in which games unlock.
    struct Case {
        const char* what;
        int level;
        bool tuto;
        std::vector<int> ids;
    } cases[] = {
        // Below 5: unlock level, then the reachable new games in front (game 2 is new but level 6).
        {"level 4", 4, false, {4, 1, 5, 3, 6, 2, 7}},
        {"level 3: new game 4 not reached yet", 3, false, {1, 5, 3, 6, 4, 2, 7}},
        {"tutorial keeps the plain unlock order", 4, true, {1, 5, 3, 6, 4, 2, 7}},
        // From 5: the profile's shuffle key, highest first.
        {"level 5", 5, false, {4, 1, 5, 3, 6, 2, 7}},
        {"level 20", 20, false, {4, 1, 5, 3, 6, 2, 7}},
    };
    auto games = Catalogue();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Ids(GamesMenuOrder::Order(games, c.level, c.tuto)), c.ids);
    }
    EXPECT_EQ(Ids(games), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "the catalogue itself is never sorted";
}

TEST(GamesMenuOrderTest, ShuffledOrderFollowsSortingKeyNotUnlockLevel) {
    // Level 5 and up: new playable first, then playable, then the rest, as the keys say.
    std::vector<BixGame> games{Game(1, 0, false, 3), Game(2, 9, false, 317), Game(3, 1, false, 300),
                               Game(4, 2, true, 330)};
    // The keys are 330, 317, 300 and 3, so at level 5 game 2 comes second although it unlocks at
    // 9. One level lower the keys are ignored: new game 4 leads, and the rest follow by unlock
    // level 0, 1 and 9.
    EXPECT_EQ(Ids(GamesMenuOrder::Order(games, 5, false)), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_EQ(Ids(GamesMenuOrder::Order(games, 4, false)), (std::vector<int>{4, 1, 3, 2}));
}

TEST(GamesMenuOrderTest, CopiesDoNotKeepButtons) {
    auto games = Catalogue();
    for (auto& g : GamesMenuOrder::Order(games, 4, false)) EXPECT_FALSE(g.button);
}

TEST(GamesMenuOrderTest, TutorialCapsTheButtons) {
    // The tutorial shows at most six buttons, and fewer when there are fewer records, so the count
    // never exceeds the games there are to fill them.
    struct Case {
        size_t records;
        bool tuto;
        int count;
    } cases[] = {{20, false, 20}, {20, true, 6}, {6, true, 6}, {4, true, 4}, {0, true, 0}, {0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + (c.tuto ? " tuto" : ""));
        EXPECT_EQ(GamesMenuOrder::ButtonCount(c.records, c.tuto), c.count);
    }
}

TEST(GamesMenuOrderTest, FilterNamesSortInTheFilterOrder) {
    // Buttons are sorted by name as text, so numbers are padded with zeros to a fixed width;
    // without that, "17" would come before "2".
    EXPECT_EQ(GamesMenuOrder::NameAll(0), "000000");
    EXPECT_EQ(GamesMenuOrder::NameAll(17), "000017");
    // A position of zero or below means unranked and takes the largest nine-digit name, which
    // places it after every real position.
    struct Rank {
        int rank_pos;
        const char* name;
    } ranks[] = {{1, "000000001"}, {42, "000000042"}, {0, "999999999"}, {-3, "999999999"}};
    for (const auto& r : ranks) EXPECT_EQ(GamesMenuOrder::NameHighscore(r.rank_pos), r.name);
    EXPECT_LT(GamesMenuOrder::NameHighscore(999), GamesMenuOrder::NameHighscore(0)) << "unranked last";

    // Text sorts upwards but the most played game must come first, so the name is 100000000 -
    // plays, padded to nine digits: 250 gives 099999750. Negative plays count as 0, and plays
    // above 100000000 are held at 000000000, because a minus sign would break the text order.
    struct Plays {
        int plays;
        const char* name;
    } plays[] = {
        {0, "100000000"}, {1, "099999999"}, {250, "099999750"}, {-5, "100000000"}, {200000000, "000000000"}};
    for (const auto& p : plays) EXPECT_EQ(GamesMenuOrder::NameFavourite(p.plays), p.name);
    EXPECT_LT(GamesMenuOrder::NameFavourite(12), GamesMenuOrder::NameFavourite(3)) << "most played first";
    EXPECT_EQ(GamesMenuOrder::PlaysKey(7), "game7_plays");
}

TEST(GamesMenuOrderTest, IntelligenceFilterReadsBothPrimaries) {
    BixGame g = Game(1, 0);
    g.PriIntel = "Mu";
    g.PriIntel2 = "LM";
    g.SecIntel = "VS";
    EXPECT_TRUE(GamesMenuOrder::TrainsIntel(g, "Mu"));
    EXPECT_TRUE(GamesMenuOrder::TrainsIntel(g, "LM"));
    EXPECT_FALSE(GamesMenuOrder::TrainsIntel(g, "VS")) << "secondary intelligences do not count";
    // "NULL" is not an intelligence code, so it must match no game; IsIntelCode turns it down as
    // well.
    EXPECT_FALSE(GamesMenuOrder::TrainsIntel(g, "NULL"));
    EXPECT_TRUE(GamesMenuOrder::IsIntelCode("Emo"));
    EXPECT_FALSE(GamesMenuOrder::IsIntelCode("NULL"));
    EXPECT_FALSE(GamesMenuOrder::IsIntelCode(""));
}

TEST(GamesMenuOrderTest, BadgeAndFilterCycle) {
    // The badge shows while the level is below the unlock level and goes once they are equal. In
    // the tutorial a game that unlocks at 1 has no badge even at level 0, while one that unlocks
    // at 2 still does.
    struct Case {
        int level, unlock;
        bool tuto, shown;
    } cases[] = {{3, 4, false, true}, {4, 4, false, false}, {9, 4, false, false},
                 {0, 1, false, true}, {0, 1, true, false},  {0, 2, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.unlock));
        EXPECT_EQ(GamesMenuOrder::BadgeShown(c.level, c.unlock, c.tuto), c.shown);
    }
    int f = 0;
    std::vector<int> seen;
    // Each result is fed back in, so five steps pass the wrap: after filter 3 comes 0 again.
    for (int i = 0; i < 5; ++i) seen.push_back(f = GamesMenuOrder::NextFilter(f));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_STREQ(GamesMenuOrder::FilterTerm(2), "MenuUI/filtro_highscore");
}

}  // namespace
}  // namespace bix
