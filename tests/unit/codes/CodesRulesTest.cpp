// Promo codes: cleaning what was typed, the partner code, the service's grant read and turned into
// the reveal's cards in showing order.
#include <gtest/gtest.h>

#include "avatar/codes/CodesRules.h"
#include "core/backend/CodeGrant.h"

namespace bix {
namespace {

// Cleaning removes blanks and line breaks, inner ones too, but keeps the letter case. The
// comparison with the partner code is what ignores case, so "TORNAVI" stays in capitals and still
// matches.
TEST(CodesRules, TypedCodesAreCleanedAndThePartnerMatchedInAnyCase) {
    struct Case {
        const char* typed;
        const char* clean;
        bool partner;
    };
    const Case cases[] = {{" 12-5\n", "12-5", false},
                          {"12-velto-5", "12-velto-5", false},
                          {"TORNAVI", "TORNAVI", true},
                          {"torn avi", "tornavi", true},
                          {"\ttornavi\r\n", "tornavi", true},
                          {"tornavix", "tornavix", false},
                          {"   ", "", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CodesRules::Clean(c.typed), c.clean) << c.typed;
        // IsPartner is given the cleaned code: "torn avi" matches only because its inner blank is
        // gone by then.
        EXPECT_EQ(CodesRules::IsPartner(CodesRules::Clean(c.typed), "tornavi"), c.partner) << c.typed;
    }
    // An empty code is never the partner's, even when the partner setting is empty too. Otherwise
    // an unset partner code would accept an empty box.
    EXPECT_FALSE(CodesRules::IsPartner("", ""));
    EXPECT_TRUE(CodesRules::IsPartner("Socio7", "SOCIO7")) << "the partner code is a setting";
}

TEST(CodesRules, TheServicesGrantIsReadStrictly) {
    auto g = CodeGrant::FromJson(nlohmann::json::parse(
        R"({"zanuis":300,"escudo":3600,"items":[{"tipo":3,"id":4,"pagado":2000},{"tipo":8,"id":1,"pagado":0}]})"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->zanuis, 300);
    EXPECT_EQ(g->escudo, 3600);
    ASSERT_EQ(g->items.size(), 2u);
    EXPECT_EQ(g->items[0].pagado, 2000);
    // The total adds what was paid for owned items to the plain amount: 300 + 2000 + 0 = 2300.
    EXPECT_EQ(g->TotalZanuis(), 2300);
    // One wrong part refuses the whole grant: a root that is not an object, numbers sent as text,
    // a type of 9, an item without its id, or items that are not a list. Absent fields are fine,
    // as the empty object below shows.
    for (const char* bad : {R"([])", R"({"zanuis":"300"})", R"({"items":[{"tipo":9,"id":1}]})",
                            R"({"items":[{"tipo":3}]})", R"({"items":{}})", R"({"escudo":"1"})"})
        EXPECT_FALSE(CodeGrant::FromJson(nlohmann::json::parse(bad))) << bad;
    EXPECT_TRUE(CodeGrant::FromJson(nlohmann::json::object())) << "an empty grant is read, and shows nothing";
}

TEST(CodesRules, CardsComeInKindOrderAndOwnedItemsFlip) {
    CodeGrant g;
    g.zanuis = 250;
    g.escudo = 5400;
    // The items are given out of showing order on purpose, so that the cards prove the sorting.
    g.items = {{3, 4, 2000}, {6, 2, 0}, {8, 1, 0}, {0, 5, 0}};
    const auto cards = CodesRules::Cards(g);
    using K = CodesRules::Card::Kind;
    struct Want {
        K kind;
        int type;
        bool flip;
        int zanuis;
    };
    // Costumes (type 6) come first, then islands (type 8), other items in their given order, the
    // zanuis and last the shield. An item with a paid amount flips and carries that amount: 2000
    // for type 3. Cards that are no avatar item have type -1.
    const Want want[] = {{K::Costume, 6, false, 0}, {K::Island, 8, false, 0},    {K::Item, 3, true, 2000},
                         {K::Item, 0, false, 0},    {K::Zanuis, -1, false, 250}, {K::Shield, -1, false, 0}};
    // The sizes must agree before the loop, because it indexes want by the card's position.
    ASSERT_EQ(cards.size(), std::size(want));
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].kind, want[i].kind) << i;
        EXPECT_EQ(cards[i].avatarType, want[i].type) << i;
        EXPECT_EQ(cards[i].flip, want[i].flip) << i;
        EXPECT_EQ(cards[i].zanuis, want[i].zanuis) << i;
    }
    EXPECT_EQ(cards.back().seconds, 5400);
    CodeGrant shieldOnly;
    shieldOnly.escudo = 3600;
    ASSERT_EQ(CodesRules::Cards(shieldOnly).size(), 1u);
    EXPECT_TRUE(CodesRules::Cards(CodeGrant{}).empty());
}

// The label leaves out a zero part, hours or minutes, and does not turn hours into days: 86400
// reads "24 h".
TEST(CodesRules, ShieldLabelsAndPages) {
    struct Case {
        double seconds;
        const char* label;
    };
    for (const Case c : {Case{3600, "1 h"}, Case{5400, "1 h 30 min"}, Case{7200, "2 h"}, Case{1800, "30 min"},
                         Case{86400, "24 h"}})
        EXPECT_EQ(CodesRules::ShieldLabel(c.seconds), c.label) << c.seconds;
    // Five cards, three slots: a page of three, then two.
    EXPECT_EQ(CodesRules::PageSize(5, 0, 3), 3);
    // The arguments are the number of cards, the first one to show and the slots. From card 3 of 5
    // there are 5 - 3 = 2 left; starting at the end gives 0.
    EXPECT_EQ(CodesRules::PageSize(5, 3, 3), 2);
    EXPECT_EQ(CodesRules::PageSize(5, 5, 3), 0);
    EXPECT_EQ(CodesRules::PageSize(1, 0, 3), 1);
}

}  // namespace
}  // namespace bix
