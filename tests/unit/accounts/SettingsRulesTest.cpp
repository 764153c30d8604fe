// The settings' small rules: the language button's steps, the quality toggle, the version label, the
// tutorial games left, and the credits file.
#include <gtest/gtest.h>

#include "accounts/settings/CreditsList.h"
#include "accounts/settings/SettingsRules.h"

namespace bix {
namespace {

TEST(SettingsRules, LanguageButtonStepsBack) {
    // From Spanish: Italiano, Polski, English, then Spanish again.
    int lang = SettingsRules::LanguageIndex("Spanish");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // Each result is fed into the next call. Spanish is index 0, so the steps give 3, 2, 1, 0,
        // and only the first one wraps.
        lang = SettingsRules::PreviousLanguage(lang, 4);
        seen.emplace_back(SettingsRules::LanguageName(lang));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Italiano", "Polski", "English", "Spanish"}));
    // An unknown name gives -1 rather than a default, so a caller can tell it from a real
    // language. The way back is lenient: an index outside the list reads as English.
    EXPECT_EQ(SettingsRules::LanguageIndex("Klingon"), -1);
    EXPECT_STREQ(SettingsRules::LanguageName(7), "English");
    EXPECT_STREQ(SettingsRules::LanguageName(-1), "English");
    // With fewer flags than languages the wrap lands on the last flag.
    EXPECT_EQ(SettingsRules::PreviousLanguage(0, 3), 2);
    // With more, an index past the four falls back to English.
    EXPECT_EQ(SettingsRules::PreviousLanguage(0, 6), 1);
}

TEST(SettingsRules, Quality) {
    EXPECT_EQ(SettingsRules::QualityFromStored(1), 1);
    EXPECT_EQ(SettingsRules::QualityFromStored(0), 0);
    // Zero and below read as 0, anything above as 1, so an odd stored number still lands on one of
    // the two values SwapQuality flips.
    EXPECT_EQ(SettingsRules::QualityFromStored(-3), 0);
    EXPECT_EQ(SettingsRules::QualityFromStored(5), 1);
    EXPECT_EQ(SettingsRules::SwapQuality(1), 0);
    EXPECT_EQ(SettingsRules::SwapQuality(0), 1);
}

TEST(SettingsRules, VersionLabel) {
    EXPECT_EQ(SettingsRules::VersionLabel("Spanish", "5.1"), "Versión 5.1");
    // Of these three, Spanish alone gets its own wording; Polski shares the English label.
    EXPECT_EQ(SettingsRules::VersionLabel("Polski", "5.1"), "Version 5.1");
    EXPECT_EQ(SettingsRules::VersionLabel("English", "5.1"), "Version 5.1");
}

TEST(SettingsRules, TutorialGamesLeftNeverBelowZero) {
    struct Case {
        int played, left;
    };
    // The count is 3 minus the games played, held between 0 and 3: 5 played gives 0, not -2, and
    // -2 played gives 3, not 5.
    for (Case c : {Case{0, 3}, Case{1, 2}, Case{2, 1}, Case{3, 0}, Case{5, 0}, Case{-2, 3}})
        EXPECT_EQ(SettingsRules::TutorialGamesLeft(c.played, 3), c.left) << c.played;
    EXPECT_EQ(SettingsRules::FormatGamesLeft("Tutorial games left: -", 2), "Tutorial games left: 2");
    // Both dashes are replaced, so a term can't carry a hyphen meant to stay. A term without one
    // comes back unchanged.
    EXPECT_EQ(SettingsRules::FormatGamesLeft("- of -", 1), "1 of 1");
    EXPECT_EQ(SettingsRules::FormatGamesLeft("none", 1), "none");
}

TEST(SettingsRules, CreditsFile) {
    // Nine lines go in and four come out. The comment, the blank line, the line without tabs, the
    // unknown section and the entry with an empty name are dropped; the last line counts though no
    // newline ends it.
    const auto list = CreditsList::Parse(
        "# comment\n"
        "team\tThe Bix team\t\n"
        "libraries\tSDL2\tzlib License\r\n"
        "\n"
        "nonsense line\n"
        "fonts\tQuicksand\tSIL Open Font License 1.1\n"
        "unknown\tSomething\tMIT\n"
        "tools\t\tMIT\n"
        "tools\tGoogleTest\tBSD 3-Clause License");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].section, "team");
    EXPECT_EQ(list[0].name, "The Bix team");
    EXPECT_EQ(list[0].licence, "");
    EXPECT_EQ(list[1].name, "SDL2");
    // The carriage return of a Windows line ending must not stay in the licence.
    EXPECT_EQ(list[1].licence, "zlib License");
    EXPECT_EQ(list[2].licence, "SIL Open Font License 1.1");
    EXPECT_EQ(list[3].name, "GoogleTest");
    EXPECT_EQ(CreditsList::HeadingTerm("libraries"), "Settings/credits_libraries");
    EXPECT_EQ(CreditsList::HeadingTerm("other"), "");
}

}  // namespace
}  // namespace bix
