#include <gtest/gtest.h>

#include "avatar/shield/ShopRules.h"
#include "localservice/ShieldDeals.h"

namespace bix {
namespace {

TEST(ShopRules, PriceLabels) {
    struct Case {
        int price;
        const char* language;
        bool showFree;
        const char* text;
    };
    const Case cases[] = {
        {1500, "Spanish", true, "1.500"},
        {1500, "English", true, "1,500"},
        {0, "English", true, "FREE"},
        {0, "Italiano", true, "GRATIS"},
        {0, "Spanish", false, "0"},
        {999, "Polski", true, "999"},
        {1234567, "Spanish", true, "1.234.567"},
        {100000, "English", true, "100,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShopRules::PriceLabel(c.price, c.language, c.showFree), c.text);
}

// The hours' unit follows the number (Polish tells 2-4 from 5 on, "12" to "14" going with the many),
// and every deal, the short ones too, has a pack to show.
TEST(ShopRules, HoursUnitAndPackByDealLength) {
    struct Case {
        int hours;
        const char* term;
        int pack;
    };
    const Case cases[] = {
        {1, "Tienda/hora", 0},       {2, "Tienda/horas_2a4", 0},  {4, "Tienda/horas_2a4", 0},
        {5, "Tienda/horas", 0},      {6, "Tienda/horas", 0},      {12, "Tienda/horas", 0},
        {14, "Tienda/horas", 0},     {22, "Tienda/horas_2a4", 0}, {24, "Tienda/horas_2a4", 0},
        {47, "Tienda/horas", 0},     {48, "Tienda/horas", 1},     {71, "Tienda/horas", 1},
        {72, "Tienda/horas_2a4", 2}, {112, "Tienda/horas", 2},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(ShopRules::HoursTerm(c.hours), c.term) << c.hours;
        EXPECT_EQ(ShopRules::PackFor(c.hours), c.pack) << c.hours;
    }
}

TEST(ShopRules, ExperienceAndHeartsByShieldLength) {
    struct Case {
        float seconds;
        int exp, hearts;
    };
    const Case cases[] = {{3600, 1, 4},   {3601, 2, 0},     {7200, 2, 8},     {14400, 3, 0},   {21600, 3, 16},
                          {86400, 5, 24}, {172800, 10, 48}, {259200, 13, 72}, {259201, 15, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShopRules::ExpForShield(c.seconds), c.exp) << c.seconds;
        EXPECT_EQ(ShopRules::BurstFor(c.seconds), c.hearts) << c.seconds;
    }
}

// The tutorial buys the cheapest deal, wherever the page lists it, when the balance covers it.
TEST(ShopRules, TheTutorialsDealIsTheCheapestTheBalanceCovers) {
    struct Case {
        std::vector<int> prices;
        int balance, deal;
    };
    const Case cases[] = {
        {{300, 550, 1500, 4000, 7000, 9500}, 1000, 0},  // the game's own table
        {{550, 300, 1500}, 1000, 1},
        {{900, 400, 400, 700}, 1000, 1},  // the first of equal prices
        {{1500, 0, 300}, 0, 1},           // a free deal before any
        {{300, 550}, 300, 0},             // exactly the price
        {{300, 550}, 299, -1},            // the wardrobe took nearly all: no shield to buy
        {{4000}, 5000, 0},
        {{}, 1000, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopRules::TutorialDeal(c.prices, c.balance), c.deal)
            << c.prices.size() << " " << c.balance;
}

TEST(ShieldDeals, TheTableAndOnlyItsDeals) {
    const auto deals =
        ShieldDeal::Parse(R"({"deals": [{"hours": 24, "price": 4000}, {"hours": 2, "price": 550},
        {"hours": -1, "price": 5}, {"hours": 3, "price": -2}, {"hours": "6", "price": 1}, {"price": 9}]})");
    ASSERT_EQ(deals.size(), 2u) << "entries with a bad length, price or type are dropped";
    EXPECT_TRUE(ShieldDeal::Find(deals, 86400, 4000));
    EXPECT_FALSE(ShieldDeal::Find(deals, 86400, 3999));
    EXPECT_FALSE(ShieldDeal::Find(deals, 86000, 4000));
    EXPECT_TRUE(ShieldDeal::Parse("not json").empty());
    EXPECT_FALSE(ShieldDeal::Load().empty()) << "the game's own table reads";
}

}  // namespace
}  // namespace bix
