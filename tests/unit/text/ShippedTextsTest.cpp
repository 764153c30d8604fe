// The tables the game ships: every term has its text in the four languages, and every count form
// ("term#one", "term#few") stands beside the term it belongs to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Paths.h"
#include "platform/text/LocalizationTable.h"

namespace bix {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLanguages{"Spanish", "English", "Polski", "Italiano"};

struct Shipped {
    std::string file;
    std::string text;
};

std::vector<Shipped> ShippedTables() {
    std::vector<Shipped> out;
    for (const auto& entry : fs::directory_iterator(Paths::Resource("i18n"))) {
        if (entry.path().extension() != ".tsv") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        out.push_back({entry.path().filename().string(), text.str()});
    }
    return out;
}

// The terms of a table in file order (the table itself keeps them sorted, without the file's rows).
std::vector<std::string> Terms(const std::string& text) {
    std::vector<std::string> terms;
    std::istringstream lines(text);
    std::string line;
    bool header = true;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#' || line == "\r") continue;
        const std::string term = line.substr(0, line.find('\t'));
        if (header) {
            header = false;
            continue;
        }
        terms.push_back(term);
    }
    return terms;
}

TEST(ShippedTexts, EveryTermHasItsTextInTheFourLanguages) {
    const auto tables = ShippedTables();
    ASSERT_GT(tables.size(), 10u);
    size_t checked = 0;
    for (const auto& [file, text] : tables) {
        std::vector<std::string> problems;
        const LocalizationTable table = LocalizationTable::Parse(text, &problems);
        EXPECT_EQ(table.languages(), kLanguages) << file;
        EXPECT_TRUE(problems.empty()) << file << ": " << (problems.empty() ? "" : problems.front());
        // The word lists of the word games have no word for some initials in some languages.
        if (file.rfind("words-", 0) == 0) continue;
        for (const std::string& term : Terms(text))
            for (size_t lang = 0; lang < kLanguages.size(); ++lang) {
                const std::string* s = table.Find(term, static_cast<int>(lang));
                EXPECT_TRUE(s && !s->empty()) << file << ": " << term << " has no " << kLanguages[lang];
                ++checked;
            }
    }
    EXPECT_GT(checked, 4000u);
}

TEST(ShippedTexts, CountFormsStandBesideTheirTerm) {
    LocalizationTable all;
    for (const auto& shipped : ShippedTables()) all.Merge(LocalizationTable::Parse(shipped.text));
    int forms = 0;
    for (const auto& shipped : ShippedTables())
        for (const std::string& term : Terms(shipped.text)) {
            const size_t hash = term.find('#');
            if (hash == std::string::npos) continue;
            ++forms;
            const std::string form = term.substr(hash + 1);
            EXPECT_TRUE(form == "one" || form == "few") << term << ": only \"one\" and \"few\" are read";
            EXPECT_TRUE(all.HasTerm(term.substr(0, hash))) << term << " has no plain term to fall back on";
        }
    EXPECT_GT(forms, 0);
}

// The texts a game's screens build from its id: the card's description, the three how-to-play slides
// and the caption under the score.
TEST(ShippedTexts, EveryGameHasTheTermsItsIdNames) {
    LocalizationTable all;
    for (const auto& shipped : ShippedTables()) all.Merge(LocalizationTable::Parse(shipped.text));
    std::ifstream in(Paths::Resource("data/games.json"));
    const nlohmann::json games = nlohmann::json::parse(in);
    ASSERT_GE(games.size(), 20u);
    for (const auto& game : games) {
        const std::string id = std::to_string(game.at("id").get<int>());
        for (const std::string& term : {"Juego/Desc_" + id, "Juego/Tuto0_" + id, "Juego/Tuto1_" + id,
                                        "Juego/Tuto2_" + id, "Juego/Score_" + id})
            for (int lang = 0; lang < 4; ++lang) {
                const std::string* s = all.Find(term, lang);
                EXPECT_TRUE(s && !s->empty())
                    << game.value("name", "") << ": " << term << " in " << kLanguages[lang];
            }
    }
}

}  // namespace
}  // namespace bix
