// The home page's gift, given by the service alone: inside its dates, once per player, an owned item
// skipped, its zanuis and shield stored.
#include "LocalServiceFixture.h"

namespace bix::localservice::testing {
namespace {

class GiftRequests : public LocalServiceTest {
protected:
    // The service reads now_ through the clock set in SetUp, so a new time counts from the next
    // request, without a restart. SetUp leaves the real time there, which makes a test call this
    // before it claims.
    void At(double epoch) { now_ = epoch; }
    std::string Claim(const std::string& id, const std::string& gift = "Navidad2026") {
        return Post("/Presents/regalo", {{"idUser", id}, {"regalo", gift}});
    }
};

constexpr double kChristmasEve = 1798106400;  // 2026-12-24T10:00:00Z

TEST_F(GiftRequests, GivenOnceWithItsItemZanuisAndShield) {
    At(kChristmasEve);
    std::string id = CreateAnonymous();
    // The reply's first field is the zanuis and its last the shield; firstdata shows the same 200
    // and 3600 in fields 1 and 12.
    EXPECT_EQ(Claim(id), "200,1,0,3600");
    EXPECT_EQ(Post("/Bixstyle/iventario", {{"idUser", id}, {"tipo", "8"}}), "2,") << "the snow island";
    auto f = Split(Post("/UserData/firstdata", {{"idUser", id}}));
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[1], "200");
    EXPECT_EQ(f[12], "3600");
    EXPECT_EQ(Claim(id), "algo normal") << "a second claim gives nothing";
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[1], "200");
}

TEST_F(GiftRequests, AnItemOwnedAlreadyIsNotGivenTwice) {
    At(kChristmasEve);
    std::string id = CreateAnonymous();
    ASSERT_TRUE(service_.GrantItem(std::stoll(id), 8, 2, "code"));
    // The second field falls from 1 to 0 because item 2 of type 8 is owned already; zanuis and
    // shield are still paid.
    EXPECT_EQ(Claim(id), "200,0,0,3600");
    EXPECT_EQ(Post("/Bixstyle/iventario", {{"idUser", id}, {"tipo", "8"}}), "2,");
}

TEST_F(GiftRequests, OnlyInsideItsDatesAndOnlyAKnownGift) {
    struct Case {
        double at;
        const char* gift;
        const char* reply;
    };
    // The dates form a half-open span of 18 days: 1799280000 - 1797724800 = 1555200 seconds.
    const Case cases[] = {
        {1797724799, "Navidad2026", "algo normal"},     // 2026-12-19T23:59:59Z, a second early
        {1797724800, "Navidad2026", "200,1,0,3600"},    // 2026-12-20T00:00:00Z, the first second
        {1799279999, "Navidad2026", "200,1,0,3600"},    // 2027-01-06T23:59:59Z, the last second
        {1799280000, "Navidad2026", "algo normal"},     // 2027-01-07, over
        {kChristmasEve, "Navidad1999", "algo normal"},  // no such gift
        {kChristmasEve, "Navidad2026' OR 1=1 --", "algo normal"},
    };
    for (const Case& c : cases) {
        At(c.at);
        // A gift goes to a player once, so each case needs an account of its own.
        std::string id = CreateAnonymous();
        EXPECT_EQ(Claim(id, c.gift), c.reply) << c.at << " " << c.gift;
    }
    At(kChristmasEve);
    // A missing or unknown player, or no gift name, gives an empty body, unlike the "algo normal"
    // of a refused claim.
    EXPECT_EQ(Post("/Presents/regalo", {{"regalo", "Navidad2026"}}), "") << "no player";
    EXPECT_EQ(Post("/Presents/regalo", {{"idUser", "999999"}, {"regalo", "Navidad2026"}}), "");
    EXPECT_EQ(Post("/Presents/regalo", {{"idUser", CreateAnonymous()}}), "") << "no gift named";
}

}  // namespace
}  // namespace bix::localservice::testing
