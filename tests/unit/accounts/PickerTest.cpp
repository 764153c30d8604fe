// The searchable picker's order and search, and the years the sign-up offers.
#include <gtest/gtest.h>

#include "accounts/signup/Registro.h"
#include "core/ui/ListOfStrings.h"

namespace bix {
namespace {

std::vector<ListOfStrings::Entry> Plain(const std::vector<std::string>& texts) {
    std::vector<ListOfStrings::Entry> out;
    for (const auto& t : texts) out.push_back({t, t, t});
    return out;
}

TEST(Picker, SearchMatchesTheStartOfALabelInAnyCase) {
    const auto entries = Plain({"España", "Estonia", "Portugal", "Grecia", "es", "ESLOVENIA"});
    struct Case {
        const char* search;
        std::vector<size_t> shown;
    };
    for (const auto& c : std::vector<Case>{{"", {0, 1, 2, 3, 4, 5}},
                                           {"es", {0, 1, 4, 5}},
                                           {"ES", {0, 1, 4, 5}},
                                           {"esp", {0}},
                                           {"ESPAÑ", {0}},
                                           {"ecia", {}},  // inside a word only: no match
                                           {"españas", {}}})
        EXPECT_EQ(ListOfStrings::Matches(entries, c.search), c.shown) << c.search;
}

TEST(Picker, TermListsSortByTextWithOtherFirst) {
    // Keys past the list have no translation and read as their term; "Other" (52) still leads.
    auto jobs = ListOfStrings::TermEntries("Profesion/", {"70", "61", "52", "60"});
    ASSERT_EQ(jobs.size(), 4u);
    EXPECT_EQ(jobs[0].key, "52");
    EXPECT_EQ(jobs[1].key, "60");
    EXPECT_EQ(jobs[2].key, "61");
    EXPECT_EQ(jobs[3].key, "70");
    // Age ranges keep their order.
    auto ages = ListOfStrings::TermEntries("AgeRange/", {"3", "1", "2"});
    EXPECT_EQ(ages[0].key, "3");
    EXPECT_EQ(ages[2].key, "2");
}

TEST(Picker, YearsFrom1900ToNineteenYearsAgo) {
    auto years = Registro::YearsOffered(2026);
    ASSERT_FALSE(years.empty());
    EXPECT_EQ(years.front(), 1900);
    EXPECT_EQ(years.back(), 2007);
    EXPECT_EQ(years.size(), 108u);
}

}  // namespace
}  // namespace bix
