// The checks of names, addresses, passwords and birth dates.
#include <gtest/gtest.h>

#include "accounts/AccountChecks.h"

namespace bix {
namespace {

// Runs each account check over a table of inputs paired with the message key it must return, where
// an empty key means the input is accepted. The key matters as much as the refusal, since it tells
// an empty entry from a malformed one. Expectations do not stop the loop, and each failure prints
// its input, so one run shows every case that broke.
TEST(AccountChecks, Names) {
    struct Case {
        const char* name;
        const char* error;
    };
    // Blank text of any kind counts as empty, not as invalid. Refused words are found in any case,
    // with accents, and inside longer names, as in "VACIO2" and "supermierda". Accented letters
    // and inner spaces are fine by themselves, but punctuation is refused, including signs that
    // take several bytes in UTF-8. A comma in a name would also split the comma-separated login
    // reply, which carries the alias.
    for (const auto& c : std::vector<Case>{{"Bix", ""},
                                           {"Nube Azul", ""},
                                           {"Ñandú", ""},
                                           {"", "Welcome/error001"},
                                           {" ", "Welcome/error001"},
                                           {" \t\n\r ", "Welcome/error001"},
                                           {"Matarife", "Welcome/error002"},
                                           {"Vacio", "Welcome/error002"},
                                           {"VACIO2", "Welcome/error002"},
                                           {"supermierda", "Welcome/error002"},
                                           {"CABRÓN", "Welcome/error002"},
                                           {"Coño", "Welcome/error002"},
                                           {"bix.", "Welcome/error002"},
                                           {"a,b", "Welcome/error002"},
                                           {"me@you", "Welcome/error002"},
                                           {"¿qué?", "Welcome/error002"},
                                           {"dos·puntos", "Welcome/error002"},
                                           {"back\\slash", "Welcome/error002"},
                                           {"dier¨esis", "Welcome/error002"}})
        EXPECT_EQ(AccountChecks::Name(c.name), c.error) << c.name;
}

TEST(AccountChecks, MailsAndPasswords) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A missing @ has its own key, apart from the one for forbidden characters. The
    // forbidden-character cases all contain an @, so only one rule is broken in each.
    for (const auto& c : std::vector<Case>{{"eva@example.com", ""},
                                           {"Eva.Luna@Example.com", ""},
                                           {"", "Welcome/error001"},
                                           {"eva.example.com", "Welcome/error003"},
                                           {"eva(x)@example.com", "Welcome/error015"},
                                           {"eva@exa;mple.com", "Welcome/error015"},
                                           {"ev¡a@example.com", "Welcome/error015"}})
        EXPECT_EQ(AccountChecks::Mail(c.text), c.error) << c.text;
    // Four characters are enough and three are too few. "a/b" breaks both rules and must report
    // the forbidden character, so that check has to come before the length check.
    for (const auto& c : std::vector<Case>{{"abcd", ""},
                                           {"contraseña", ""},
                                           {"ñañá", ""},
                                           {"", "Welcome/error001"},
                                           {"abc", "Welcome/error005"},
                                           {"ab,cd", "Welcome/error004"},
                                           {"ab*cd", "Welcome/error004"},
                                           {"a\"bcd", "Welcome/error004"},
                                           {"a/b", "Welcome/error004"}})
        EXPECT_EQ(AccountChecks::Password(c.text), c.error) << c.text;
}

TEST(AccountChecks, BirthDates) {
    struct Case {
        int d, m, y;
        const char* error;
    };
    // A part left at -1 is reported as missing (error001), while three given parts that form no
    // real day are error007. 29 February passes in 2000, which divides by 400, and fails in 1900,
    // which divides by 100 but not by 400. 31 April shows that month lengths count too.
    for (const auto& c : std::vector<Case>{{29, 2, 2000, ""},
                                           {29, 2, 1996, ""},
                                           {29, 2, 1900, "Welcome/error007"},
                                           {29, 2, 2001, "Welcome/error007"},
                                           {31, 4, 1990, "Welcome/error007"},
                                           {31, 12, 1990, ""},
                                           {-1, 3, 1990, "Welcome/error001"},
                                           {3, -1, 1990, "Welcome/error001"},
                                           {3, 3, -1, "Welcome/error001"}})
        EXPECT_EQ(AccountChecks::BirthDate(c.d, c.m, c.y), c.error) << c.d << "/" << c.m << "/" << c.y;
    // The leap rule is also checked directly, with 2100 as a second century year that must not be
    // leap.
    EXPECT_FALSE(AccountChecks::IsLeapYear(1900));
    EXPECT_TRUE(AccountChecks::IsLeapYear(2000));
    EXPECT_FALSE(AccountChecks::IsLeapYear(2100));
}

}  // namespace
}  // namespace bix
