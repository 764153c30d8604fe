// What each card of the levels pop-up shows for the player's level and experience.
#include <gtest/gtest.h>

#include "core/ui/LevelCard.h"
#include "core/ui/PopExpController.h"

namespace bix {
namespace {

using K = LevelCard::Kind;
// Puts the slash in its own colour and switches the text after it to white, so the expected
// figures have to carry the tags as well as the numbers.
const std::string kSlash = "<color=#33BBFF>/<color=#FFFFFF>";

// Level 3 reaches cards 1 to 3, makes card 4 the current one and leaves 5 to 25 for later.
TEST(LevelCard, CardsAtLevelThreeWithSevenOfTen) {
    const auto& needs = PopExpController::Needs();
    // Fatal on a mismatch, because the loop indexes up to needs[24].
    ASSERT_EQ(needs.size(), 25u);
    for (int lvl = 1; lvl <= 25; ++lvl) {
        SCOPED_TRACE(lvl);
        LevelCard::View v = LevelCard::Describe(lvl, needs[lvl - 1], 3, 7, 10);
        const std::string need = std::to_string(needs[lvl - 1]);
        if (lvl <= 3) {
            EXPECT_EQ(v.kind, K::Reached);
            EXPECT_EQ(v.figures, need + kSlash + need);
        } else if (lvl == 4) {
            EXPECT_EQ(v.kind, K::Current);
            // The current card takes its 10 from the last argument of Describe, not from the
            // card's own need.
            EXPECT_EQ(v.figures, "7" + kSlash + "10");
            ASSERT_TRUE(v.bar);
            // A full bar is 2.1 wide, as the edge table shows, so 7 of 10 gives 2.1 * 0.7 = 1.47.
            EXPECT_NEAR(*v.bar, 1.47f, 1e-5);
        } else {
            EXPECT_EQ(v.kind, K::Later);
            EXPECT_EQ(v.figures, " 0 " + kSlash + need);
        }
    }
}

TEST(LevelCard, EdgesTable) {
    struct Case {
        const char* name;
        int lvl, L, U, N;
        K kind;
        std::optional<float> bar;
    } cases[] = {
        {"new player works on card 1", 1, 0, 0, 1, K::Current, 0.0f},
        {"0 of 0 is an empty bar", 1, 0, 0, 0, K::Current, std::nullopt},
        {"more than needed is full", 6, 5, 30, 16, K::Current, 2.1f},
        {"top level: all reached", 25, 25, 6000, 5000, K::Reached, std::nullopt},
        {"next after the current", 3, 1, 0, 4, K::Later, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The card's own need is a fixed 1 here, since just the kind and the bar are compared.
        LevelCard::View v = LevelCard::Describe(c.lvl, 1, c.L, c.U, c.N);
        EXPECT_EQ(v.kind, c.kind);
        // An absent bar and a bar of 0.0 are different results: 0 of 1 gives 0.0, while 0 of 0
        // gives none.
        EXPECT_EQ(v.bar.has_value(), c.bar.has_value());
        if (v.bar && c.bar) {
            EXPECT_NEAR(*v.bar, *c.bar, 1e-5);
        }
    }
}

}  // namespace
}  // namespace bix
