// The wardrobe's prices, stock, tiles, try-on and purchase experience, as tables.
#include <gtest/gtest.h>

#include "avatar/wardrobe/WardrobeRules.h"
#include "core/profile/AvatarCategory.h"
#include "localservice/WardrobeStock.h"

namespace bix {
namespace {

using Sale = WardrobeCatalogue::Sale;

// Prices 1 to 6 are tier numbers looked up in the table; every other value in the cases comes back
// as it is. So 7 costs 7, and zero and the negative marks pass through unchanged for the catalogue
// and the tiles to interpret.
TEST(WardrobePrices, TiersAndPlainPrices) {
    const WardrobePrices p;  // 500, 1000, 2000, 3500, 8000, 12000
    const struct {
        int price, zanuis;
    } cases[] = {{1, 500}, {2, 1000},  {3, 2000}, {4, 3500}, {5, 8000},   {6, 12000},
                 {7, 7},   {750, 750}, {0, 0},    {-1, -1},  {-100, -100}};
    for (const auto& c : cases) EXPECT_EQ(p.Zanuis(c.price), c.zanuis) << c.price;
}

// Each tier is read on its own: a value that is not a positive whole number leaves that tier's
// default and does not stop the ones after it. In the fourth case the first four entries are
// refused, the fifth sets 9, and the missing sixth stays 12000. Text that is not JSON gives all
// the defaults.
TEST(WardrobePrices, TheFileSetsTiersAndKeepsDefaultsForWhatDoesNotRead) {
    const struct {
        const char* json;
        std::array<int, 6> want;
    } cases[] = {
        {R"({"tiers": [1, 2, 3, 4, 5, 6]})", {1, 2, 3, 4, 5, 6}},
        {R"({"tiers": [100, 200]})", {100, 200, 2000, 3500, 8000, 12000}},  // a short table
        {R"({"tiers": [1, 2, 3, 4, 5, 6, 7, 8]})", {1, 2, 3, 4, 5, 6}},     // extra tiers are no tiers
        {R"({"tiers": ["x", -5, 0, 3.5, 9]})", {500, 1000, 2000, 3500, 9, 12000}},
        {R"({"deals": []})", {500, 1000, 2000, 3500, 8000, 12000}},
        {"not json", {500, 1000, 2000, 3500, 8000, 12000}},
    };
    for (const auto& c : cases) EXPECT_EQ(WardrobePrices::Parse(c.json).tier, c.want) << c.json;
    // Past a short table's end a tier is still a tier, never a read past the table.
    EXPECT_EQ(WardrobePrices::Parse(R"({"tiers": [100]})").Zanuis(6), 12000);
}

// A small catalogue whose entries each lead to a different outcome. The position in the outer
// array is the category code and the position inside a list is the item's number, so moving an
// entry changes what the cases below look up.
WardrobeCatalogue::Lists SmallLists() {
    WardrobeCatalogue::Lists lists;
    lists[0] = {{0, false, true, ""}, {2, false, true, ""}};  // body: free, tier 2
    lists[3] = {{0, false, true, "00"},  {1, false, true, "01"},   {-100, false, false, "02"},
                {4, false, false, "03"}, {900, false, true, "04"}, {-3, false, true, "05"}};
    // Derives the patch lists from the body list, with the first entry moved to tier 3. That is
    // why categories 1 and 2 have items although nothing is set for them here.
    return WardrobeCatalogue::WithPatches(lists);
}

// Only priced items carry an amount; every other outcome reports 0. The negative prices differ:
// -100 with its last flag off is sold by code, while -3 with the flag on is free. The same flag
// off on a tier price means not offered.
TEST(WardrobeCatalogue, WhatTheServiceSellsAndForHowMuch) {
    const WardrobeCatalogue cat(SmallLists(), WardrobePrices{});
    const struct {
        int tipo, objeto;
        Sale sale;
        int zanuis;
    } cases[] = {
        {0, 0, Sale::Free, 0},      {0, 1, Sale::Priced, 1000},
        {1, 0, Sale::Priced, 2000},  // a patch list's first entry is at tier 3
        {2, 1, Sale::Priced, 1000}, {3, 1, Sale::Priced, 500},
        {3, 2, Sale::CodeOnly, 0},  {3, 3, Sale::NotOffered, 0},
        {3, 4, Sale::Priced, 900},  {3, 5, Sale::Free, 0},
        {3, 6, Sale::Unknown, 0},   {3, -1, Sale::Unknown, 0},
        {9, 0, Sale::Unknown, 0},   {-1, 0, Sale::Unknown, 0},
        {8, 0, Sale::Unknown, 0},  // an empty list
    };
    for (const auto& c : cases) {
        // Codes and numbers outside the lists, negative ones included, must come back as Unknown
        // instead of being used as an index.
        const auto offer = cat.Find(c.tipo, c.objeto);
        EXPECT_EQ(offer.sale, c.sale) << c.tipo << "/" << c.objeto;
        EXPECT_EQ(offer.zanuis, c.zanuis) << c.tipo << "/" << c.objeto;
    }
}

// Reads the real stock, so it fails when a list in the loop is empty or when the first patch list
// no longer matches the body list in length and starting tier.
TEST(WardrobeCatalogue, TheShippedStockIsReadForEveryCategorySold) {
    const auto& lists = WardrobeCatalogue::Stock().lists();
    // Codes 4 and 7 are not in the loop, so nothing is claimed about them.
    for (int code : {0, 1, 2, 3, 5, 6, 8}) EXPECT_FALSE(lists[code].empty()) << code;
    EXPECT_EQ(lists[1].size(), lists[0].size());
    EXPECT_EQ(lists[1][0].price, 3);
}

// Numbers the items by their position, replacing whatever idx they had. Tiles keep that idx, so
// the tests can still tell which entry a tile came from after filtering and sorting.
std::vector<AvatarItem> Items(std::initializer_list<AvatarItem> items) {
    std::vector<AvatarItem> v(items);
    for (size_t i = 0; i < v.size(); ++i) v[i].idx = static_cast<int>(i);
    return v;
}

// An entry gets a tile if it is offered or owned. Prices of 0 and -1 count as owned without the
// flag being set. Tier numbers are turned into amounts, so 5 becomes 8000, while negative prices
// stay as they are.
TEST(WardrobeTiles, WhichEntriesShowOwnedAndAtWhatPrice) {
    auto list = Items({{0, false, 0, true},
                       {2, false, 0, true},
                       {-100, false, 0, false},
                       {-100, false, 0, false},
                       {5, false, 0, false},
                       {1, true, 0, true},
                       {-1, false, 0, true}});
    // Entries 2 and 3 are the same except for this flag, so it alone decides that 3 gets a tile
    // and 2 does not.
    list[3].owned = true;  // a code item once its code was used
    list[4].owned = true;  // no longer offered, but owned
    list[1].order = "b";
    list[6].order = "a";
    auto tiles = WardrobeRules::Tiles(list, AvatarCategory::kHair, WardrobePrices{});
    const struct {
        int idx, price;
        bool owned;
        const char* name;
    } want[] = {{0, 0, true, ""},    {1, 1000, false, "b"}, {3, -100, true, ""},
                {4, 8000, true, ""}, {5, 500, false, "0"},  {6, -1, true, "a"}};
    // Fatal on a mismatch, as the loop below uses the tile's position to index the expected rows.
    ASSERT_EQ(tiles.size(), std::size(want)) << "entry 2: neither offered nor owned";
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].idx, want[i].idx);
        EXPECT_EQ(tiles[i].price, want[i].price) << want[i].idx;
        EXPECT_EQ(tiles[i].owned, want[i].owned) << want[i].idx;
        EXPECT_EQ(tiles[i].name, want[i].name) << want[i].idx;
    }
}

// Body colours use their price as the sort key, where hair uses the item's own key. The new colour
// comes first although it costs 12000, the most of all.
TEST(WardrobeTiles, ColoursSortByPriceNewFirstOthersByTheirKey) {
    auto colours = Items({{3, false, 0, true},
                          {0, false, 0, true},
                          {1, false, 0, true},
                          {6, true, 0, true},
                          {1, false, 0, true}});
    auto tiles = WardrobeRules::Tiles(colours, AvatarCategory::kBody, WardrobePrices{});
    // Entry 0 is at tier 3, so 2000. The padding to nine digits makes text order agree with number
    // order; unpadded, "2000" would sort before "500".
    EXPECT_EQ(tiles[0].name, "000002000");
    // Sorts in place. Entries 2 and 4 both cost 500, so the sort must keep equal names in list
    // order for the expected result to hold.
    WardrobeRules::Sort(tiles);
    std::vector<int> order;
    for (const auto& t : tiles) order.push_back(t.idx);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4, 0})) << "new, then 0, 500, 500 in list order, 2000";
}

// Owned goes before everything else: a tile of 1000 is Owned even with a balance of 0. A code item
// is Code however large the balance. Otherwise the balance has to reach the price, and being equal
// is enough: 1000 covers 1000 but not 1001.
TEST(WardrobeTiles, TheTagSaysOwnedCodeOrWhetherTheBalanceCoversIt) {
    using WardrobeRules::Tag;
    const struct {
        int price;
        bool owned;
        int balance;
        Tag want;
    } cases[] = {{1000, false, 1000, Tag::Affordable},
                 {1001, false, 1000, Tag::TooDear},
                 {-100, false, 99999, Tag::Code},
                 {1000, true, 0, Tag::Owned},
                 {0, true, 0, Tag::Owned}};
    for (const auto& c : cases) {
        WardrobeRules::Tile t;
        t.price = c.price;
        t.owned = c.owned;
        EXPECT_EQ(WardrobeRules::TagOf(t, c.balance), c.want) << c.price << " with " << c.balance;
    }
}

// Trying on changes the slot of the chosen category in a copy of the look. Hair, face and clothing
// also take the costume off by setting it to -1, while body, patches and island leave it on.
TEST(WardrobeTryOn, WhatTheRigShowsForEachCategory) {
    AvatarLook base;
    // The base wears costume 7, so a case that must clear it and a case that must keep it give
    // different results.
    base.av_body = 2, base.av_patch1 = 1, base.av_hair = 3, base.av_head = 4, base.av_costume = 7,
    base.av_island = 1;
    // Starts each expected look from a fresh copy of the base, so a case names just the slots that
    // change and the comparison also catches a change to any other slot.
    auto with = [&](auto f) {
        AvatarLook l = base;
        f(l);
        return l;
    };
    const struct {
        int code, idx;
        AvatarLook want;
    } cases[] = {
        {AvatarCategory::kHair, 12, with([](AvatarLook& l) { l.av_hair = 12, l.av_costume = -1; })},
        {AvatarCategory::kFace, 5, with([](AvatarLook& l) { l.av_head = 5, l.av_costume = -1; })},
        {AvatarCategory::kClothing, 2, with([](AvatarLook& l) { l.av_costume = -1; })},
        {AvatarCategory::kCostume, 9, with([](AvatarLook& l) { l.av_costume = 9; })},  // hair and face stay
        {AvatarCategory::kBody, 8, with([](AvatarLook& l) { l.av_body = 8; })},
        {AvatarCategory::kPatch1, 0, with([](AvatarLook& l) { l.av_patch1 = 0; })},
        {AvatarCategory::kPatch2, 6, with([](AvatarLook& l) { l.av_patch2 = 6; })},
        {AvatarCategory::kIsland, 4, with([](AvatarLook& l) { l.av_island = 4; })},
        {AvatarCategory::kAccessory, 1, base},
    };
    // Clothing clears the costume but its index 2 appears nowhere in the result, and an accessory
    // returns the base unchanged.
    for (const auto& c : cases) EXPECT_EQ(WardrobeRules::TryOn(base, c.code, c.idx), c.want) << c.code;
}

// Experience depends on the amount paid, not on the tier number. The steps lie at the default tier
// prices, and the cases check both sides of each: 1999 gives 4 and 2000 gives 5. Below 500 it is
// 1, even for a free item, and from 12000 on it stays at 20.
TEST(WardrobePurchase, ExperienceByPricePaid) {
    const struct {
        int zanuis, exp;
    } cases[] = {{0, 1},    {499, 1},   {500, 2},   {999, 2},   {1000, 4},   {1999, 4},   {2000, 5},
                 {3499, 5}, {3500, 10}, {7999, 10}, {8000, 15}, {11999, 15}, {12000, 20}, {90000, 20}};
    for (const auto& c : cases) EXPECT_EQ(WardrobeRules::ExpForPrice(c.zanuis), c.exp) << c.zanuis;
}

// Goes from code to text and back. For category 3 the word also depends on the item: 8 gives PELO
// and 9 gives HAT, yet both words lead back to code 3 and share one product and prefix. Code 9 is
// no category and gives empty texts.
TEST(AvatarCategory, WordsProductsAndPrefixes) {
    const struct {
        int code, idx;
        const char *word, *product, *prefix;
    } cases[] = {{0, 0, "COLOR_CUERPO", "Color_cuerpo", "colorC_"},
                 {1, 0, "COLOR_MANCHA1", "Color_mancha1", "colorMI_"},
                 {2, 0, "COLOR_MANCHA2", "Color_mancha2", "colorMD_"},
                 {3, 8, "PELO", "Pelo", "cabeza_"},
                 {3, 9, "HAT", "Pelo", "cabeza_"},
                 {4, 0, "ROPA", "Ropa", ""},
                 {5, 0, "CABEZA", "Cabeza", "cara_"},
                 {6, 0, "DISFRAZ", "Disfraz", "disfraz_"},
                 {7, 0, "ACCESORIO", "Item", ""},
                 {8, 0, "ISLA", "Isla", "isla_"},
                 {9, 0, "", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(AvatarCategory::Word(c.code, c.idx), c.word) << c.code;
        EXPECT_EQ(AvatarCategory::Product(c.code), c.product) << c.code;
        EXPECT_EQ(AvatarCategory::ItemPrefix(c.code), c.prefix) << c.code;
        // A row with no word has nothing to look up, so the way back is checked for the others
        // alone.
        if (*c.word) {
            EXPECT_EQ(AvatarCategory::OfWord(c.word), c.code) << c.word;
        }
        if (*c.product) {
            EXPECT_EQ(AvatarCategory::OfProduct(c.product), c.code) << c.product;
        }
    }
    // Text that matches no category gives an empty result, not a default code.
    EXPECT_FALSE(AvatarCategory::OfWord("PACKS"));
    // The case of the letters counts: "Pelo" is a product, "pelo" is not.
    EXPECT_FALSE(AvatarCategory::OfProduct("pelo"));
}

}  // namespace
}  // namespace bix
