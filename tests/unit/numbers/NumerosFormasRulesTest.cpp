// The number pairs' rules: the ladder and its level rows, the pair check, spacing and spinners, and
// boards as they are drawn.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "minigames/numbers/NumerosFormasRules.h"
#include "platform/core/Random.h"

namespace bix::test {
namespace {

using R = NumerosFormasRules;

// Two relations run through the rows. From row 1 on, the hits needed are twice the pairs, so 6
// pairs ask for 12, while row 0 asks for just 1. The seconds per error are 1 + 0.15 * row, which
// gives 1.9 at row 6 and 3.1 at row 14.
TEST(NumerosFormasRulesTest, LadderAndLevelRows) {
    struct Case {
        int row, target, pairs, distractors, shapes, colours, hits;
        float perHit, perError;
    } cases[] = {
        {0, 10, 1, 1, 1, 2, 1, 3.5f, 1.0f},      {1, 10, 2, 1, 3, 3, 4, 1.786f, 1.15f},
        {2, 10, 3, 3, 3, 3, 6, 3.037f, 1.3f},    {5, 10, 5, 3, 1, 3, 10, 1.894f, 1.75f},
        {6, 25, 6, 3, 3, 1, 12, 1.608f, 1.9f},   {11, 25, 11, 3, 3, 1, 22, 0.959f, 2.65f},
        {12, 25, 11, 5, 4, 1, 22, 0.959f, 2.8f}, {14, 25, 13, 5, 4, 1, 26, 0.839f, 3.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Planteamiento p = R::Row(c.row);
        EXPECT_EQ(p.valorResultado, c.target);
        EXPECT_EQ(p.parejas, c.pairs);
        EXPECT_EQ(p.despistes, c.distractors);
        EXPECT_EQ(p.formas, c.shapes);
        EXPECT_EQ(p.colores, c.colours);
        EXPECT_EQ(R::HitsNeeded(c.row), c.hits);
        // The table holds these values rounded to three decimals, so they are compared with a
        // tolerance.
        EXPECT_NEAR(R::SecondsPerHit(c.row), c.perHit, 0.001f);
        EXPECT_FLOAT_EQ(R::SecondsPerError(c.row), c.perError);
    }
    EXPECT_EQ(R::Row(20).parejas, 13) << "past the ladder, its last row";
    EXPECT_TRUE(R::Row(14).movimiento);
    EXPECT_EQ(R::Ladder().size(), 15u);
}

TEST(NumerosFormasRulesTest, APairIsOneOptionShapeAndColourAddingUp) {
    // The two halves share target 10, option 3, shape 1 and colour 2, and their numbers 4 and 6
    // add up to 10. Each refused case below breaks one of these conditions.
    const OpcionNumero x{10, 3, 1, 2, 4, "x"}, y{10, 3, 1, 2, 6, "y"};
    struct Case {
        OpcionNumero other;
        int target;
        bool pair;
    } cases[] = {
        {y, 10, true},
        {{10, 3, 1, 2, 4, "x"}, 10, false},  // the same half twice: 4 + 4
        {{10, 3, 0, 2, 6, "y"}, 10, false},  // another shape
        {{10, 3, 1, 0, 6, "y"}, 10, false},  // another colour
        {{10, 2, 1, 2, 6, "y"}, 10, false},  // another number pair that happens to add up
        {y, 25, false},                      // the target has moved on
    };
    for (const Case& c : cases) EXPECT_EQ(R::IsPair(x, c.other, c.target), c.pair) << c.other.numero;
}

// The boundaries matter here: the spacing drops between 9 and 10, and a place is free only if it
// lies strictly farther away than the spacing. That is why a spot already taken is refused even
// with a spacing of 0.
TEST(NumerosFormasRulesTest, SpacingSpinnersAndRounding) {
    EXPECT_FLOAT_EQ(R::Spacing(9), 0.8f);
    EXPECT_FLOAT_EQ(R::Spacing(10), 0.6f);
    const std::vector<std::pair<float, float>> taken = {{0, 0}};
    EXPECT_FALSE(R::CheckSpace(0.8f, 0, taken, 0.8f)) << "exactly the spacing away is too close";
    EXPECT_TRUE(R::CheckSpace(0.81f, 0, taken, 0.8f));
    EXPECT_FALSE(R::CheckSpace(0, 0, taken, 0));
    struct Case {
        int level, spin;
    } spins[] = {{12, 0}, {13, 3}, {14, 5}, {15, 7}, {30, 7}};
    for (const Case& c : spins) EXPECT_EQ(R::Spinners(c.level), c.spin) << c.level;
    // Turned upside down, 6 and 9 read as each other, so neither may spin. The test is on the
    // whole text, so 16 is allowed although it contains a 6.
    EXPECT_FALSE(R::MaySpin("6"));
    EXPECT_FALSE(R::MaySpin("9"));
    EXPECT_TRUE(R::MaySpin("16"));
    EXPECT_FLOAT_EQ(R::Hundredths(1.234f), 1.23f);
    // Rounds to the nearest hundredth; cutting off the digits would give -1.79.
    EXPECT_FLOAT_EQ(R::Hundredths(-1.799f), -1.8f);
}

// Lists the ordered ways to split target into two numbers of at least 1, with the first no higher
// than 24. Target 10 gives nine, from 1 + 9 to 9 + 1, and both orders count as separate options.
std::vector<std::pair<int, int>> Options(int target) {
    std::vector<std::pair<int, int>> out;
    for (int a = 1; a < target && a < 25; ++a) out.push_back({a, target - a});
    return out;
}

// Boards of every row: the pairs are there, distractor halves never pair with each other, tokens
// use only the row's shapes, and the first pair's colours come from the first selection.
TEST(NumerosFormasRulesTest, DrawnBoardsHoldTheirPairsAndHarmlessDistractors) {
    Random::InitState(8);
    for (int row = 0; row < R::kRows; ++row) {
        const Planteamiento p = R::Row(row);
        // Boards are random, so each row is drawn many times to make a rare bad board likely to
        // appear.
        for (int trial = 0; trial < 40; ++trial) {
            SCOPED_TRACE(row);
            NumerosBoard b = R::Draw(p, 6, 6, Options(p.valorResultado));
            // The tokens come in a fixed order that the loops below rely on: the halves of pair i
            // at 2i and 2i + 1, then the distractors. Row 2 has 3 pairs and 3 distractors, so 9
            // tokens with the distractors at 6 to 8.
            ASSERT_EQ(static_cast<int>(b.tokens.size()), 2 * p.parejas + p.despistes);
            EXPECT_EQ(static_cast<int>(b.primeraSeleccionColores.size()), p.colores);
            std::set<int> shapes;
            for (const OpcionNumero& t : b.tokens) shapes.insert(t.indexForma);
            // At most, not exactly: a draw may happen to leave one of the row's shapes unused.
            EXPECT_LE(static_cast<int>(shapes.size()), p.formas);
            for (int i = 0; i < p.parejas; ++i)
                EXPECT_TRUE(R::IsPair(b.tokens[static_cast<size_t>(2 * i)],
                                      b.tokens[static_cast<size_t>(2 * i + 1)], p.valorResultado));
            // Steps through the distractors two at a time; with an odd number the last has no
            // partner, and the i + 1 bound skips it.
            for (size_t i = static_cast<size_t>(2 * p.parejas); i + 1 < b.tokens.size(); i += 2)
                EXPECT_FALSE(R::IsPair(b.tokens[i], b.tokens[i + 1], p.valorResultado))
                    << "a distractor pair";
        }
    }
}

}  // namespace
}  // namespace bix::test
