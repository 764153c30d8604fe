// The catalogue, stock lists and achievements as shipped, and how bad records are refused.
#include <gtest/gtest.h>

#include <set>

#include "core/achievements/Logros.h"
#include "core/catalogue/GamesCatalogue.h"
#include "core/profile/AvatarItem.h"
#include "core/profile/ProfileSetup.h"
#include "core/profile/SeasonalEvents.h"

namespace bix {
namespace {

// Values accepted in the four intelligence fields of a shipped game. "NULL" is what Parse leaves
// in PriIntel when a record gives no code, so it is allowed in this set and refused for PriIntel
// by a separate check below.
const std::set<std::string> kCodes = {"Lin", "LM", "VS", "Mu", "Cin", "Nat", "Emo", "NULL", ""};

// Reads the shipped data through the normal loader, so an edit to that data can fail here without
// any code change. Adding a game means raising both the size and the id range checked below.
TEST(DataFilesTest, ShippedCatalogueHoldsTwentyPlayableGames) {
    auto games = GamesCatalogue::Load();
    ASSERT_EQ(games.size(), 20u);
    std::set<int> ids, logros, unlockLevels;
    for (const auto& g : games) {
        SCOPED_TRACE(g.name);
        EXPECT_FALSE(g.name.empty());
        // insert reports false for a value already held, which makes this the check for duplicate
        // ids.
        EXPECT_TRUE(ids.insert(g.id).second);
        EXPECT_GE(g.unlockLevel, 0);
        EXPECT_LE(g.unlockLevel, 25);
        unlockLevels.insert(g.unlockLevel);
        for (const auto* code : {&g.PriIntel, &g.PriIntel2, &g.SecIntel, &g.SecIntel2})
            EXPECT_TRUE(kCodes.count(*code));
        EXPECT_NE(g.PriIntel, "NULL");
        EXPECT_GE(g.logro_id, 0);
        logros.insert(g.logro_id);
        EXPECT_GT(g.BG_color.a, 0);
        EXPECT_FALSE(g.inDev);
    }
    // Twenty entries with distinct ids that include each of 1 to 20 leave no room for any other
    // id.
    for (int id = 1; id <= 20; ++id) EXPECT_TRUE(ids.count(id)) << id;
    EXPECT_GT(unlockLevels.size(), 10u) << "unlocks should spread over the levels";
    // The framework's special cases name these games.
    EXPECT_EQ(GamesCatalogue::Find(games, 16)->name, "Remember Bix");
    EXPECT_EQ(GamesCatalogue::Find(games, 9)->name, "Bix boom");
    EXPECT_EQ(GamesCatalogue::Find(games, 12)->name, "Tree decor");
    EXPECT_EQ(GamesCatalogue::Find(games, 1)->name, "Simon");

    // Cross-checks two data sets: each logro_id gathered from the games, plus five fixed ids, must
    // exist in the achievements list.
    auto list = Logros::Load();
    std::set<int> achievementIds;
    for (const auto& l : list) achievementIds.insert(l.id);
    for (int id : {0, 10, 11, 16, 18}) EXPECT_TRUE(achievementIds.count(id)) << id;
    for (int id : logros) EXPECT_TRUE(achievementIds.count(id)) << "game achievement " << id;
}

TEST(DataFilesTest, ShippedWardrobeListsAreNumberedInOrder) {
    ProfileSetup s = ProfileSetup::Load();
    EXPECT_FLOAT_EQ(s.recharge_time, 1800);
    for (const auto* list : {&s.stock_color_cuerpo, &s.stock_pelo, &s.stock_ropa, &s.stock_cabeza,
                             &s.stock_disfraz, &s.stock_accesorio, &s.stock_isla}) {
        ASSERT_FALSE(list->empty());
        for (size_t i = 0; i < list->size(); ++i) {
            // The stored idx must equal the position in the list, so inserting or reordering an
            // entry renumbers what follows it.
            EXPECT_EQ((*list)[i].idx, static_cast<int>(i));
            // A price is either the promo marker or a number from 0 to 6.
            int p = (*list)[i].price;
            EXPECT_TRUE(p == AvatarItem::kPromoOnly || (p >= 0 && p <= 6)) << p;
        }
    }
    EXPECT_GE(s.stock_color_cuerpo.size(), 9u);
    EXPECT_GE(s.stock_pelo.size(), 10u);  // hair 0-8, then hats
    EXPECT_EQ(s.stock_cabeza.size(), 24u);
    EXPECT_EQ(s.stock_disfraz.size(), 25u);
}

TEST(DataFilesTest, BadRecordsAreRefusedNotFatal) {
    // Of six records only two survive. The second has no id, the third has a text id, the fourth
    // repeats id 1 and the fifth has a text unlockLevel; each is dropped without stopping the
    // parse.
    auto games = GamesCatalogue::Parse(
        R"([{"id":1,"name":"a"},{"name":"no id"},{"id":"two"},{"id":1,"name":"repeat"},{"id":3,"unlockLevel":"x"},{"id":4}])",
        "test");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].name, "a");
    EXPECT_EQ(games[0].PriIntel, "NULL");
    EXPECT_EQ(games[0].logro_id, -1);
    EXPECT_EQ(games[1].id, 4);
    EXPECT_TRUE(GamesCatalogue::Parse("{not json", "test").empty());
    // Valid JSON is not enough: the top level must be an array, so a lone object gives an empty
    // list.
    EXPECT_TRUE(GamesCatalogue::Parse(R"({"id":1})", "test").empty());

    auto items =
        AvatarStock::Parse(R"([{"price":2},{"price":"x"},{"price":-100,"isAvailable":true}])", "test");
    ASSERT_EQ(items.size(), 3u);  // a bad item keeps its place: positions are identities
    EXPECT_EQ(items[1].idx, 1);
    EXPECT_FALSE(items[1].isAvailable);
    // The price of -100 is the promo marker; being below zero does not make the item free.
    EXPECT_TRUE(items[2].isPromoOnly());
    EXPECT_FALSE(items[2].isFree());

    auto periods = SeasonalEvents::Parse(
        R"([{"mesInicio":13,"diaInicio":1,"mesFin":1,"diaFin":2},{"mesInicio":1,"diaInicio":1,"mesFin":1,"diaFin":2}])",
        "test");
    // Month 13 is refused, leaving the period of 1 to 2 January.
    EXPECT_EQ(periods.size(), 1u);
}

}  // namespace
}  // namespace bix
