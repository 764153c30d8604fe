// Pop the word's rules: the level table, the set ladder, the balloon layout, the word lists from their
// terms, the draws that fill a set, the order to pop and the text sizes.
#include <gtest/gtest.h>

#include <set>

#include "minigames/popword/PopWordRules.h"
#include "platform/core/Random.h"
#include "platform/text/UnicodeText.h"

namespace bix {
namespace {

// Fixed tables and seeded draws pin down the rules that build and judge a set of balloons. A step
// gives the shape of a set, words come from terms split into lists, a draw picks from those lists,
// and the popping order decides which balloon is right. The rules are static functions that take
// what they need as arguments. The draws use the shared Random, so tests seed it first to get the
// same run each time.
TEST(PopWordRulesTest, LevelTableRows) {
    const auto& rows = PopWordRules::Levels();
    ASSERT_EQ(rows.size(), 11u);
    // First, last and two middle rows stand for the table. As rows go up more hits are asked for,
    // perHit falls from 2.0 to 0.8 and perError rises from 2.1 to 2.6.
    struct Case {
        int row, hits;
        float hit, error;
    } cases[] = {{0, 3, 2.0f, 2.1f}, {3, 8, 1.7f, 2.25f}, {5, 10, 1.3f, 2.35f}, {10, 18, 0.8f, 2.6f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row].hits, c.hits);
        EXPECT_FLOAT_EQ(rows[c.row].perHit, c.hit);
        EXPECT_FLOAT_EQ(rows[c.row].perError, c.error);
    }
}

// Steps 10 and 25 have the same shape: past its last rung the ladder stays where it is.
TEST(PopWordRulesTest, SetLadderAndItsSteps) {
    struct Case {
        int step;
        PopWordShape shape;
    } cases[] = {
        {0, {1, 3, 1, 1, false}}, {2, {1, 3, 2, 2, false}},  {3, {2, 4, 1, 1, false}},
        {5, {2, 5, 3, 3, false}}, {7, {2, 6, 3, 3, true}},   {8, {3, 7, 3, 3, true}},
        {9, {3, 8, 3, 10, true}}, {10, {3, 9, 3, 10, true}}, {25, {3, 9, 3, 10, true}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(PopWordRules::Shape(c.step), c.shape);
    }
    // One step per set, however far the level has gone; never down.
    EXPECT_EQ(PopWordRules::NextStep(-1, 0), 0);
    // A step of 2 with a level of 7 moves to 3 and not straight to 7, while a step of 7 with a
    // level of 3 stays at 7.
    EXPECT_EQ(PopWordRules::NextStep(0, 0), 0);
    EXPECT_EQ(PopWordRules::NextStep(2, 7), 3);
    EXPECT_EQ(PopWordRules::NextStep(7, 3), 7);
}

// The index gives the column by its remainder by three and the row by its quotient; the grid is
// the number of rows. Balloon 8 of three rows has remainder 2 and quotient 2, so it stands at the
// right, x 1.5, in the lowest row, y -1.425.
TEST(PopWordRulesTest, BalloonsStandInRowsOfThree) {
    struct Case {
        int k, grid;
        float x, y;
    } cases[] = {
        {0, 1, -1.5f, 0.75f},  {2, 1, 1.5f, 0.75f}, {1, 2, 0, 2.625f},     {3, 2, -1.5f, -0.625f},
        {0, 3, -1.5f, 3.175f}, {4, 3, 0, 0.9f},     {8, 3, 1.5f, -1.425f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.k << " of " << c.grid);
        Vector3 p = PopWordRules::BalloonPosition(c.k, c.grid);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
}

// Comma, semicolon and full stop all separate, and one empty piece is removed before sorting.
// "a,,b," has two empty pieces, so one is left and sorts to the front. "árbol" comes before "arco"
// because b precedes c once the accent is set aside.
TEST(PopWordRulesTest, TermsSplitIntoSortedListsAndEmptyOnesGo) {
    using V = std::vector<std::string>;
    EXPECT_EQ(PopWordRules::SplitTerm("oso,ola;oca"), (V{"oca", "ola", "oso"}));
    EXPECT_EQ(PopWordRules::SplitTerm(",gato.gol"), (V{"gato", "gol"})) << "the first empty piece goes";
    EXPECT_EQ(PopWordRules::SplitTerm("a,,b"), (V{"a", "b"}));
    EXPECT_EQ(PopWordRules::SplitTerm("a,,b,"), (V{"", "a", "b"})) << "only the first empty piece goes";
    EXPECT_EQ(PopWordRules::SplitTerm("sol, sal"), (V{" sal", "sol"})) << "blanks are kept";
    EXPECT_EQ(PopWordRules::SplitTerm("búho,arco,árbol"), (V{"árbol", "arco", "búho"}))
        << "accents are weaker";
    EXPECT_TRUE(PopWordRules::SplitTerm("").empty());

    // The empty term leaves no list behind, so "col" is found at index 1 and not 2.
    auto lists = PopWordRules::GatherWords({"ala,ave", "", "col"});
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1], V{"col"});
}

// Asking for nine out of nine is the tightest case: each letter must come exactly once. Asking for
// three out of two gives just the two, with no repeat to fill the gap.
TEST(PopWordRulesTest, LettersOfASetAreDistinct) {
    Random::InitState(3);
    std::vector<std::string> abc = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    for (int n : {3, 5, 9}) {
        auto set = PopWordRules::DrawLetters(abc, n);
        EXPECT_EQ(set.size(), static_cast<size_t>(n));
        EXPECT_EQ(std::set<std::string>(set.begin(), set.end()).size(), set.size());
    }
    EXPECT_EQ(PopWordRules::DrawLetters({"A", "B"}, 3).size(), 2u) << "no more letters than the alphabet has";
}

// Chosen so the lengths matter: two-letter words exist for a, b and d but not c, three-letter ones
// for a, b and c but not d, and each initial has a word of three to ten letters.
std::vector<std::vector<std::string>> Words() {
    return {{"ala", "amigo", "as"}, {"bar", "be", "bicicleta", "bota"}, {"col", "cuaderno"}, {"de", "dedo"}};
}

// Four words of exactly three letters are asked for, but only "ala", "bar" and "col" fit. The set
// still reaches four by starting again from the full lists, so one word comes twice.
TEST(PopWordRulesTest, OneWordPerInitialWithinTheLengths) {
    struct Case {
        int count, minLen, maxLen;
    } cases[] = {{3, 2, 2}, {4, 3, 3}, {4, 3, 10}};
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
        Random::InitState(seed);
        for (auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << c.minLen << "-" << c.maxLen);
            auto set = PopWordRules::DrawOnePerInitial(Words(), c.count, c.minLen, c.maxLen);
            ASSERT_EQ(set.size(), static_cast<size_t>(c.count));
            std::set<char> initials;
            for (auto& w : set) {
                EXPECT_TRUE(PopWordRules::Fits(w, c.minLen, c.maxLen)) << w;
                // The first byte serves as the initial here because these words all begin with a
                // plain ASCII letter.
                initials.insert(w[0]);
            }
            if (c.minLen == 3 && c.maxLen == 3) {
                EXPECT_EQ(initials.size(), 3u) << "only three initials have one";
            }
        }
    }
}

// Two initials can give only two words in a round, and there are just three words in all, so a set
// of four needs another round and repeats a word.
TEST(PopWordRulesTest, FewerInitialsThanBalloonsReuseThemFromAFreshCopy) {
    Random::InitState(9);
    auto set = PopWordRules::DrawOnePerInitial({{"sol", "sal"}, {"mar"}}, 4, 3, 3);
    EXPECT_EQ(set.size(), 4u);
}

// The longest word has nine letters, so nothing fits 12 to 14. Refilling the lists would bring no
// candidate either, and the draw has to give up with an empty set.
TEST(PopWordRulesTest, ADrawWithNothingToFindStopsInsteadOfLooping) {
    Random::InitState(2);
    EXPECT_TRUE(PopWordRules::DrawOnePerInitial(Words(), 3, 12, 14).empty());
    EXPECT_TRUE(PopWordRules::DrawSeveralPerInitial(Words(), 3, 12, 14, 3).empty());
    EXPECT_TRUE(PopWordRules::DrawOnePerInitial({}, 3, 2, 2).empty());
}

// With six words drawn, an initial that gives two takes the set to eight when seven were asked
// for. The last argument is the number of rows, and three rows of three cap the set at nine.
TEST(PopWordRulesTest, SeveralPerInitialTakeOneOrTwoAndMayOvershoot) {
    std::vector<std::vector<std::string>> words = {{"aba", "ala"}, {"bar", "bus"}, {"col", "con"},
                                                   {"dos", "día"}, {"eco", "eje"}, {"fin", "fax"},
                                                   {"gas", "gol"}, {"hoy", "hay"}, {"ir", "isla", "ida"}};
    bool overshoot = false, shared = false;
    // Whether a draw overshoots or takes two words from one initial depends on chance, so the two
    // flags gather over 40 seeds and are checked once at the end.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        auto set = PopWordRules::DrawSeveralPerInitial(words, 7, 3, 3, 3);
        SCOPED_TRACE(seed);
        EXPECT_GE(set.size(), 7u);
        EXPECT_LE(set.size(), 9u) << "never more than the rows hold";
        EXPECT_EQ(std::set<std::string>(set.begin(), set.end()).size(), set.size())
            << "a drawn word leaves its list";
        overshoot |= set.size() > 7;
        std::set<char> initials;
        for (auto& w : set) initials.insert(w[0]);
        shared |= initials.size() < set.size();
    }
    EXPECT_TRUE(overshoot) << "the draw can overshoot, and the set is then drawn again";
    EXPECT_TRUE(shared);
}

// Sorting and capitals both reach accented letters, and Ñ counts as a letter of its own between N
// and O. Since the comparison is exact, a balloon has to carry the text as PopOrder returns it.
// Index 4 is one past the four words and is simply wrong, not an error.
TEST(PopWordRulesTest, OrderIsAlphabeticalInCapitalsAndOnlyTheNextIsRight) {
    auto order = PopWordRules::PopOrder({"oso", "arco", "búho", "árbol"});
    EXPECT_EQ(order, (std::vector<std::string>{"ÁRBOL", "ARCO", "BÚHO", "OSO"}));
    EXPECT_TRUE(PopWordRules::Right(order, 0, "ÁRBOL"));
    EXPECT_FALSE(PopWordRules::Right(order, 0, "ARCO")) << "out of order";
    EXPECT_FALSE(PopWordRules::Right(order, 0, "árbol")) << "the comparison is exact";
    EXPECT_FALSE(PopWordRules::Right(order, 4, "OSO")) << "past the end";
    EXPECT_EQ(PopWordRules::PopOrder({"O", "Ñ", "N"}), (std::vector<std::string>{"N", "Ñ", "O"}));
}

// Length is counted in letters, not bytes: "ÁRBOL" takes the size for five although its accent
// needs an extra byte in UTF-8. The second argument is the size used when the length has none of
// its own, as for nine letters or an empty text.
TEST(PopWordRulesTest, FontSizeByLength) {
    struct Case {
        const char* text;
        float size;
    } cases[] = {{"A", 1.9f},      {"DE", 1.5f},      {"SOL", 1.0f},       {"CASA", 0.8f},
                 {"ÁRBOL", 0.65f}, {"CAMIÓN", 0.55f}, {"BICICLETA", 0.4f}, {"", 0.4f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(PopWordRules::FontSize(c.text, 0.4f), c.size);
    }
}

}  // namespace
}  // namespace bix
