// The bean's tiers, growth and prizes as the service draws them, and what a promo code pays for an
// item the player owns already.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "localservice/BeanPrizes.h"
#include "localservice/PromoCodes.h"

namespace bix::localservice {
namespace {

TEST(BeanRules, TiersGrowthAndPrizeOddsByTier) {
    struct Case {
        int roll, tier;
    };
    // Both edges of each band: 0 to 59, 60 to 89 and 90 to 99.
    for (const Case c : {Case{0, 0}, Case{59, 0}, Case{60, 1}, Case{89, 1}, Case{90, 2}, Case{99, 2}})
        EXPECT_EQ(BeanRules::TierFromRoll(c.roll), c.tier) << c.roll;

    struct Tier {
        int tier;
        double growth;
        int range, zanuisBelow, zanuis;
    };
    // Growth is in seconds: 3, 6 and 9 hours. A draw from range that falls under zanuisBelow pays
    // zanuis, so tier 0 pays them 60 times in 70. Tiers outside 0 to 2 give zeros.
    const Tier tiers[] = {{0, 10800, 70, 60, 50},
                          {1, 21600, 65, 50, 100},
                          {2, 32400, 65, 40, 300},
                          {-1, 0, 0, 0, 0},
                          {3, 0, 0, 0, 0}};
    for (const Tier& t : tiers) {
        EXPECT_EQ(BeanRules::GrowthSeconds(t.tier), t.growth) << t.tier;
        const auto o = BeanRules::PrizeOdds(t.tier);
        EXPECT_EQ(o.range, t.range) << t.tier;
        EXPECT_EQ(o.zanuisBelow, t.zanuisBelow) << t.tier;
        EXPECT_EQ(o.zanuis, t.zanuis) << t.tier;
    }
}

TEST(BeanRules, ItemKindsAndOwnedPayouts) {
    // Category draw -> AvatarCategory code, and the price tier sought by bronze, silver, gold.
    struct Case {
        int draw, code, bronze, silver, gold;
    };
    // Draws and codes part ways after 3: draw 4 is code 5 and draw 5 is code 6, so code 4 is never
    // drawn. The -10 matches no price in the wardrobe used below, so bronze and silver find
    // nothing of code 6.
    const Case cases[] = {{0, 0, 1, 2, 3}, {1, 1, 1, 2, 3}, {2, 2, 1, 2, 3},
                          {3, 3, 2, 3, 4}, {4, 5, 2, 3, 4}, {5, 6, -10, -10, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(BeanRules::CategoryCode(c.draw), c.code) << c.draw;
        EXPECT_EQ(BeanRules::ItemTier(c.draw, 0), c.bronze) << c.draw;
        EXPECT_EQ(BeanRules::ItemTier(c.draw, 1), c.silver) << c.draw;
        EXPECT_EQ(BeanRules::ItemTier(c.draw, 2), c.gold) << c.draw;
    }
    struct Pay {
        int price, zanuis;
    };
    // Free and code-only entries pay nothing (they are passed over), never the top amount.
    for (const Pay p : {Pay{1, 500}, Pay{2, 1000}, Pay{3, 2000}, Pay{4, 3500}, Pay{5, 8000}, Pay{6, 12000},
                        Pay{0, 0}, Pay{-1, 0}, Pay{-100, 0}, Pay{7, 0}})
        EXPECT_EQ(BeanRules::OwnedPayout(p.price), p.zanuis) << p.price;
}

TEST(BeanRules, TiersComeOutSixtyThirtyTen) {
    // The seed is fixed, so the counts repeat from run to run on the same generator.
    PrizeDice dice(7);
    std::map<int, int> n;
    for (int i = 0; i < 100000; ++i) ++n[BeanRules::TierFromRoll(dice.Below(100))];
    // For 100000 rolls the standard deviation is about 155 here, so 1500 leaves ample room for
    // chance but would still show a band shifted by two rolls.
    EXPECT_NEAR(n[0], 60000, 1500);
    EXPECT_NEAR(n[1], 30000, 1500);
    EXPECT_NEAR(n[2], 10000, 1000);
}

// Sets only the two fields these tests vary; the rest keep their defaults.
StockEntry Entry(int price, bool offered) {
    StockEntry e;
    e.price = price;
    e.isAvailable = offered;
    return e;
}

// A small wardrobe: every category holds one entry of each tier 1..5, all offered.
Stocks SmallStocks() {
    // The outer index is the category code and the inner one the entry, so the entry of price p
    // sits at index p - 1.
    Stocks s;
    for (auto& list : s)
        for (int price = 1; price <= 5; ++price) list.push_back(Entry(price, true));
    return s;
}

TEST(BeanPrize, ZanuisOddsByTier) {
    const Stocks stocks = SmallStocks();
    // The player owns nothing, so a draw has no owned item to pay out for.
    auto none = [](int, int) { return false; };
    struct Case {
        int tier, zanuis;
        double share;
    };
    // The expected shares are about 0.857, 0.769 and 0.615; what remains goes to items.
    for (const Case c : {Case{0, 50, 60.0 / 70}, Case{1, 100, 50.0 / 65}, Case{2, 300, 40.0 / 65}}) {
        PrizeDice dice(11);
        int paid = 0;
        const int draws = 20000;
        for (int i = 0; i < draws; ++i) {
            BeanPrize p = DrawBeanPrize(c.tier, stocks, none, dice);
            // Asserted inside the loop so that the first empty prize ends the test instead of
            // reporting thousands.
            ASSERT_NE(p.kind, BeanPrize::Kind::None);
            if (p.kind == BeanPrize::Kind::Zanuis) {
                EXPECT_EQ(p.zanuis, c.zanuis);
                ++paid;
            }
        }
        EXPECT_NEAR(static_cast<double>(paid) / draws, c.share, 0.015) << c.tier;
    }
}

TEST(BeanPrize, ItemsAreOfTheTiersKindAndNeverAnOwnedOneTwice) {
    const Stocks stocks = SmallStocks();
    std::set<std::pair<int, int>> owned;
    // Captures owned by reference, so an item granted in one draw counts as owned in the next.
    auto has = [&](int t, int i) { return owned.count({t, i}) > 0; };
    PrizeDice dice(3);
    int items = 0;
    // Only about one draw in seven is not zanuis, some 430 of the 3000, which is plenty to reach
    // all five entries.
    for (int i = 0; i < 3000; ++i) {
        BeanPrize p = DrawBeanPrize(0, stocks, has, dice);
        if (p.kind == BeanPrize::Kind::Item) {
            ++items;
            EXPECT_NE(p.tipo, 6) << "a bronze bean never grants a costume";
            const int tier = stocks[static_cast<size_t>(p.tipo)][static_cast<size_t>(p.idx)].price;
            // Codes 0 to 2 seek price 1 for a bronze bean, and the other codes it can win seek
            // price 2.
            EXPECT_EQ(tier, p.tipo <= 2 ? 1 : 2) << p.tipo;
            // insert reports false in second when the pair was there already, so recording the
            // item is also the check for a repeat.
            EXPECT_TRUE(owned.insert({p.tipo, p.idx}).second) << "granted twice";
        } else if (p.kind == BeanPrize::Kind::Paid) {
            // A payout stands for an item drawn again, so the player must have it, and the amount
            // follows that item's price.
            EXPECT_TRUE(has(p.tipo, p.idx));
            EXPECT_EQ(p.zanuis, BeanRules::OwnedPayout(
                                    stocks[static_cast<size_t>(p.tipo)][static_cast<size_t>(p.idx)].price));
        }
    }
    EXPECT_EQ(items, 5) << "the five bronze entries (three colours, hair, face), each once";
}

TEST(BeanPrize, NothingLeftToWinStillEndsInZanuis) {
    Stocks stocks;  // no list has anything offered
    // One entry is offered but free, one has a proper price but is not offered, and one is
    // neither, so no tier finds an item.
    for (auto& list : stocks) list = {Entry(0, true), Entry(3, false), Entry(-100, false)};
    auto none = [](int, int) { return false; };
    PrizeDice dice(5);
    for (int tier = 0; tier < 3; ++tier) {
        // Whatever the dice say, a valid tier must end in its own amount, even when the first draw
        // went to an item.
        BeanPrize p = DrawBeanPrize(tier, stocks, none, dice);
        EXPECT_EQ(p.kind, BeanPrize::Kind::Zanuis) << tier;
        EXPECT_EQ(p.zanuis, BeanRules::PrizeOdds(tier).zanuis);
    }
    EXPECT_EQ(DrawBeanPrize(-1, stocks, none, dice).kind, BeanPrize::Kind::None) << "no bean, no prize";
    // Everything owned and free: owned free entries pay nothing, so the draw ends in the tier's zanuis.
    auto all = [](int, int) { return true; };
    for (auto& list : stocks) list = {Entry(0, true), Entry(0, true)};
    EXPECT_EQ(DrawBeanPrize(1, stocks, all, dice).Text(), "zanuis,100");
}

TEST(BeanPrize, ReplyTexts) {
    // The fields are kind, zanuis, tipo and idx, but the text of a paid prize puts the zanuis
    // last.
    EXPECT_EQ((BeanPrize{BeanPrize::Kind::Zanuis, 300}).Text(), "zanuis,300");
    EXPECT_EQ((BeanPrize{BeanPrize::Kind::Item, 0, 3, 12}).Text(), "item,3,12");
    EXPECT_EQ((BeanPrize{BeanPrize::Kind::Paid, 2000, 0, 6}).Text(), "pagado,0,6,2000");
    EXPECT_EQ(BeanPrize{}.Text(), "");
}

// Unlike BeanRules::OwnedPayout, which gives 0 outside 1 to 6, this holds to the ends of the
// table: price 0 is worth 500 and price 7 is worth 12000.
TEST(PromoCodes, OwnedItemsAreValuedByTheirOwnTier) {
    struct Case {
        int price, zanuis;
    };
    // A tier past the table is its top value, not a read past its end.
    for (const Case c : {Case{-100, 500}, Case{0, 500}, Case{1, 500}, Case{2, 1000}, Case{3, 2000},
                         Case{4, 3500}, Case{5, 8000}, Case{6, 12000}, Case{7, 12000}, Case{40, 12000}})
        EXPECT_EQ(PromoCodes::OwnedValue(c.price), c.zanuis) << c.price;
}

TEST(PromoCodes, ItemListsReadTipoAndIndex) {
    // Left out are x:2, whose category is not a number, 9:1, whose category is past the last, and
    // 5:, which has no index. The others keep their order.
    auto items = PromoCodes::ParseItems("3:4;8:1;x:2;9:1;5:;6:2");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].tipo, 3);
    EXPECT_EQ(items[0].idx, 4);
    EXPECT_EQ(items[1].tipo, 8);
    EXPECT_EQ(items[2].tipo, 6);
    EXPECT_EQ(items[2].idx, 2);
    EXPECT_TRUE(PromoCodes::ParseItems("").empty());
    PromoCodes::Granted g;
    g.zanuis = 300;
    // The third value is what an item pays when it is owned already; 0 adds nothing, so the total
    // is 300 + 2000.
    g.items = {{3, 4, 2000}, {8, 1, 0}};
    EXPECT_EQ(g.TotalZanuis(), 2300);
}

}  // namespace
}  // namespace bix::localservice
