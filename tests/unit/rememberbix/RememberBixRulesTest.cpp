// Remember Bix's rules: the pace by the characters met, patches, head items, the character a question
// asks for and what follows a right answer.
#include <gtest/gtest.h>

#include "minigames/rememberbix/RememberBixRules.h"

namespace bix {
namespace {

TEST(RememberBixRulesTest, PaceByCharactersMet) {
    struct Case {
        int met;
        RememberRow row;
    } cases[] = {
        {0, {1, 3.0f, 1.0f}},    {1, {1, 3.0f, 1.0f}},    {2, {2, 2.85f, 1.0f}},   {3, {3, 2.75f, 1.5f}},
        {4, {3, 2.75f, 1.5f}},   {5, {4, 2.65f, 2.0f}},   {8, {5, 2.55f, 2.55f}},  {15, {5, 2.35f, 2.75f}},
        {29, {5, 2.05f, 3.0f}},  {30, {6, 1.85f, 3.35f}}, {49, {6, 1.75f, 3.55f}}, {50, {7, 1.65f, 3.65f}},
        {71, {8, 1.55f, 3.75f}}, {72, {9, 1.35f, 4.0f}},  {500, {9, 1.35f, 4.0f}},
    };
    for (auto& c : cases) EXPECT_EQ(RememberBixRules::Row(c.met), c.row) << c.met;
}

TEST(RememberBixRulesTest, PatchesAndHeadItems) {
    struct Case {
        int a;
        RememberPatches game, tuto;
    } cases[] = {
        {0, {-1, -1}, {4, 6}},  {29, {-1, -1}, {-1, 4}}, {30, {4, -1}, {-1, 4}},
        {49, {4, -1}, {-1, 4}}, {54, {4, -1}, {4, -1}},  {55, {-1, 4}, {4, -1}},
        {79, {-1, 4}, {4, 6}},  {80, {4, 6}, {4, 6}},    {99, {4, 6}, {4, 6}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(RememberBixRules::Patches(c.a, 4, 6), c.game) << c.a;
        EXPECT_EQ(RememberBixRules::TutoPatches(c.a, 4, 6), c.tuto) << c.a;
    }
    EXPECT_EQ(RememberBixRules::HeadItem(72, 5), -1);
    EXPECT_EQ(RememberBixRules::HeadItem(73, 5), 5);
    EXPECT_EQ(RememberBixRules::HeadItemCount(8), 8) << "never past the items there are";
    EXPECT_EQ(RememberBixRules::HeadItemCount(40), 24);
}

TEST(RememberBixRulesTest, TheCharacterAQuestionAsksFor) {
    struct Case {
        int met, cast, previous, draw, expected;
    } cases[] = {
        {1, 24, -1, 0, 0},    // one known: the first
        {1, 24, 0, 0, 0},     // and again, there is no other
        {3, 24, 1, 2, 2},     // a new one stands
        {3, 24, 1, 1, 0},     // a repeat gives way to the one before
        {3, 24, 0, 0, 2},     // wrapping to the last known
        {30, 24, 5, 23, 23},  // past the cast the draw stays inside it
        {30, 24, 23, 40, 22},
    };
    for (auto& c : cases)
        EXPECT_EQ(RememberBixRules::Question(c.met, c.cast, c.previous, c.draw), c.expected)
            << c.met << " " << c.previous << " " << c.draw;
    EXPECT_EQ(RememberBixRules::Bound(30, 24), 24);
    EXPECT_EQ(RememberBixRules::AfterRight(2, 3, 24), RememberNext::AskAgain);
    EXPECT_EQ(RememberBixRules::AfterRight(0, 3, 24), RememberNext::Introduce);
    EXPECT_EQ(RememberBixRules::AfterRight(0, 24, 24), RememberNext::AskFromAll);
    EXPECT_TRUE(RememberBixRules::NiceToMeetSound(5));
    EXPECT_FALSE(RememberBixRules::NiceToMeetSound(6));
}

}  // namespace
}  // namespace bix
