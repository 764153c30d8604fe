/*
 * Checks the text table from parsing to display: tab-separated rows become terms with one text per
 * language, and lookups use the current language. Table, language and log sink belong to the
 * process, so the fixture installs its own table and sink before each test and puts the sink back
 * afterwards. Further tests cover marker replacement, the merging of a folder's tables, the
 * shipped table and plural forms, which build on the same lookup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

// Covers what a parser meets in real tables: a byte order mark before the header, both kinds of
// line ending, a comment, a blank line, empty cells and a short row. Four rows are kept; the
// second Global/ok and the row without a term are the two problems.
const char* kTable =
    "\xEF\xBB\xBFTerm\tSpanish\tEnglish\tPolski\tItaliano\r\n"
    "# comment line\n"
    "\n"
    "Global/ok\tVale\tOK\tOK\tVa bene\n"
    "Global/two\tUna\\nDos\tOne\\nTwo\tJeden\\nDwa\tUno\\nDue\n"
    "Social/scorescreen\t[GAME]: [SCORE] [EMOJI]\t[GAME]: [SCORE]!\t\t\n"
    "Global/short\tSólo español\n"
    "Global/ok\tRepetido\tRepeated\n"
    "\tno term\n";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so it must not outlive it: the earlier sink is kept and
        // TearDown sets it again. The text arrives as a view and is copied into a string, since
        // the tests read it after the call.
        previous = Logger::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
        Localization::Use(LocalizationTable::Parse(kTable));
    }
    void TearDown() override { Logger::SetSink(previous); }
    Logger::Sink previous;
    std::vector<std::string> warnings;
};

TEST_F(LocalizationTest, ParsesHeaderRowsEscapesAndProblems) {
    std::vector<std::string> problems;
    auto t = LocalizationTable::Parse(kTable, &problems);
    EXPECT_EQ(t.languages(), (std::vector<std::string>{"Spanish", "English", "Polski", "Italiano"}));
    EXPECT_EQ(t.size(), 4u);
    EXPECT_EQ(*t.Find("Global/two", 1), "One\nTwo");
    EXPECT_EQ(*t.Find("Global/ok", 0), "Vale") << "a repeated term keeps its first row";
    // The row ends after its Spanish cell, so there is no text at column 2, and Find says so with
    // a null pointer.
    EXPECT_EQ(t.Find("Global/short", 2), nullptr);
    EXPECT_EQ(problems.size(), 2u);  // the repeated term and the row without a term
    EXPECT_EQ(LocalizationTable::Unescape("a\\\\n\\x\\"), "a\\n\\x\\");
}

TEST_F(LocalizationTest, LooksUpInTheCurrentLanguageByName) {
    EXPECT_EQ(Localization::CurrentLanguage(), "Spanish") << "the first column until one is chosen";
    struct Case {
        const char* language;
        const char* term;
        const char* text;
    };
    const Case cases[] = {
        {"Spanish", "Global/ok", "Vale"},
        {"English", "Global/ok", "OK"},
        {"Italiano", "Global/ok", "Va bene"},
        {"Polski", "Global/two", "Jeden\nDwa"},
        {"Polski", "Global/short", "Global/short"},  // no Polish text: the key shows
        {"English", "Nowhere/term", "Nowhere/term"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Localization::SetCurrentLanguage(c.language));
        EXPECT_EQ(Localization::CurrentLanguage(), c.language);
        EXPECT_EQ(Localization::Get(c.term), c.text) << c.language << " " << c.term;
    }
    // A refused language leaves the current one in place, here English from the last row above.
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

// The three equal lookups give one warning. After the change of language the same term is reported
// once more, since it may be missing in one language and present in another.
TEST_F(LocalizationTest, MissingTermIsLoggedOncePerLanguage) {
    for (int i = 0; i < 3; ++i) Localization::Get("Nowhere/term");
    EXPECT_EQ(warnings.size(), 1u);
    Localization::SetCurrentLanguage("English");
    Localization::Get("Nowhere/term");
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_FALSE(Localization::Find("Nowhere/term").has_value());
    EXPECT_EQ(warnings.size(), 2u) << "Find is silent";
}

// Only the first call changes anything: the second sets the language already in use and the third
// is refused.
TEST_F(LocalizationTest, LanguageChangeIsAnnouncedOnce) {
    int raised = 0;
    auto sub = Localization::LanguageChanged().Subscribe([&] { ++raised; });
    Localization::SetCurrentLanguage("English");
    Localization::SetCurrentLanguage("English");
    Localization::SetCurrentLanguage("Klingon");
    EXPECT_EQ(raised, 1);
}

TEST_F(LocalizationTest, ReplacesMarkersInOnePass) {
    EXPECT_EQ(
        Localization::Get("Social/scorescreen", {{"[GAME]", "Simon"}, {"[SCORE]", "12"}, {"[EMOJI]", ":)"}}),
        "Simon: 12 :)");
    // A value that looks like a marker is not replaced again.
    EXPECT_EQ(Localization::Replace("[GAME] [SCORE]", {{"[GAME]", "[SCORE]"}, {"[SCORE]", "7"}}),
              "[SCORE] 7");
    // One pair fills every place its marker appears in. An empty marker would match at every
    // position, so it is ignored.
    EXPECT_EQ(Localization::Replace("[INT] of [INT]", {{"[INT]", "300"}}), "300 of 300");
    EXPECT_EQ(Localization::Replace("x", {{"", "y"}}), "x");
}

TEST_F(LocalizationTest, FolderTablesMergeInNameOrder) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("bix-i18n-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // b.tsv is written first and has its languages in another column order. Merging must therefore
    // go by file name, so that A/dup keeps "first" from a.tsv, and by language name, so that B/one
    // is "Uno" in Spanish. Each stream is a temporary that closes at the end of its statement, so
    // the files are complete before they are loaded.
    std::ofstream(dir / "b.tsv") << "Term\tEnglish\tSpanish\nB/one\tOne\tUno\nA/dup\tlater\ttarde\n";
    std::ofstream(dir / "a.tsv") << "Term\tSpanish\tEnglish\nA/dup\tprimero\tfirst\n";
    std::ofstream(dir / "notes.txt") << "not a table";
    ASSERT_TRUE(Localization::LoadFolder(dir.string()));
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(Localization::Get("B/one"), "One");
    EXPECT_EQ(Localization::Get("A/dup"), "first");
    Localization::SetCurrentLanguage("Spanish");
    EXPECT_EQ(Localization::Get("B/one"), "Uno");
    fs::remove_all(dir);
}

TEST_F(LocalizationTest, ShippedTableHasTheFourLanguages) {
    ASSERT_TRUE(Localization::Load());
    EXPECT_EQ(Localization::table().languages(),
              (std::vector<std::string>{"Spanish", "English", "Polski", "Italiano"}));
}

// In Polish only 1 itself is "one". Numbers ending in 2 to 4 are "few" unless they end in 12 to
// 14, so 22 and 122 are "few" but 12 and 112 are "many", as are 21 and 0. In the other languages
// everything but 1 is "other".
TEST(PluralForm, PolishCountsTakeThreeFormsTheOthersTwo) {
    struct Case {
        const char* language;
        long long n;
        const char* form;
    };
    const Case cases[] = {
        {"Polski", 1, "one"},    {"Polski", 2, "few"},     {"Polski", 4, "few"},   {"Polski", 5, "many"},
        {"Polski", 0, "many"},   {"Polski", 11, "many"},   {"Polski", 12, "many"}, {"Polski", 14, "many"},
        {"Polski", 21, "many"},  {"Polski", 22, "few"},    {"Polski", 24, "few"},  {"Polski", 112, "many"},
        {"Polski", 122, "few"},  {"Polski", 1000, "many"}, {"Spanish", 1, "one"},  {"Spanish", 0, "other"},
        {"Spanish", 3, "other"}, {"English", 21, "other"}, {"Italiano", 1, "one"}, {"Italiano", 2, "other"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localization::PluralForm(c.language, c.n), c.form) << c.language << " " << c.n;
}

// A form's text is looked up under the term with # and the form, and then under the plain term.
// Polish 23 is "few" and finds "godziny"; 13 is "many", which has no row here, and takes "godzin"
// from the plain term.
TEST_F(LocalizationTest, CountsPickTheirFormAndFallBackToTheTerm) {
    Localization::Use(
        LocalizationTable::Parse("Term\tSpanish\tEnglish\tPolski\tItaliano\n"
                                 "Beans/grow\t[N] horas\t[N] hours\t[N] godzin\t[N] ore\n"
                                 "Beans/grow#one\t[N] hora\t[N] hour\t[N] godzina\t[N] ora\n"
                                 "Beans/grow#few\t[N] horas\t[N] hours\t[N] godziny\t\n"
                                 "Only/plural\tcosas\tthings\trzeczy\tcose\n"));
    struct Case {
        const char* language;
        const char* term;
        long long n;
        const char* text;
    };
    const Case cases[] = {
        {"Polski", "Beans/grow", 1, "1 godzina"},   {"Polski", "Beans/grow", 3, "3 godziny"},
        {"Polski", "Beans/grow", 9, "9 godzin"},    {"Polski", "Beans/grow", 13, "13 godzin"},
        {"Polski", "Beans/grow", 23, "23 godziny"}, {"Spanish", "Beans/grow", 1, "1 hora"},
        {"Spanish", "Beans/grow", 3, "3 horas"},    {"Italiano", "Beans/grow", 1, "1 ora"},
        {"Italiano", "Beans/grow", 6, "6 ore"},     {"English", "Beans/grow", 0, "0 hours"},
        {"Polski", "Only/plural", 2, "rzeczy"},     {"Italiano", "Only/plural", 1, "cose"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Localization::SetCurrentLanguage(c.language));
        EXPECT_EQ(Localization::GetPlural(c.term, c.n, {{"[N]", std::to_string(c.n)}}), c.text)
            << c.language << " " << c.n;
    }
    // The fixture's sink has collected every warning so far, so trying a form that is not in the
    // table must be silent.
    EXPECT_TRUE(warnings.empty()) << "a form a term does not have is no missing term";
}

}  // namespace
}  // namespace bix
