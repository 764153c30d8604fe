// The score screen's title, grant, bursts and event time left.
#include <gtest/gtest.h>

#include "game/gameplay/ScoreRules.h"

namespace bix {
namespace {

// A title holds from its reward up to the next one, so 49 still has the title of 35. Rewards 0 and
// 1 share the lowest title.
TEST(ScoreRulesTest, TitleByReward) {
    struct Case {
        int z;
        const char* term;
    } cases[] = {{0, "Global/gameOver_0"},  {1, "Global/gameOver_0"},  {5, "Global/gameOver_1"},
                 {15, "Global/gameOver_2"}, {25, "Global/gameOver_3"}, {35, "Global/gameOver_4"},
                 {49, "Global/gameOver_4"}, {50, "Global/gameOver_5"}};
    for (const auto& c : cases) EXPECT_EQ(ScoreRules::TitleTerm(c.z), c.term) << c.z;
}

// The second number of the grant is the level point. A reward of 1 or less earns none, except at
// level 0 or in the tutorial. The tutorial also lifts the reward to at least 5: 1 becomes 5, while
// 15 stays as it is.
TEST(ScoreRulesTest, GrantTable) {
    struct Case {
        const char* name;
        int z, level;
        bool tutorial;
        ScoreGrant grant;
    } cases[] = {
        {"score 0", 1, 3, false, {1, 0}},
        {"tournament", 0, 3, false, {0, 0}},
        {"level 0 always earns the point", 1, 0, false, {1, 1}},
        {"tutorial raises a small reward", 1, 2, true, {5, 1}},
        {"tutorial keeps a bigger one", 15, 2, true, {15, 1}},
        {"plain reward", 25, 7, false, {25, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScoreRules::Grant(c.z, c.level, c.tutorial), c.grant);
    }
}

// Confetti needs a bigger reward than 5, and 15 is enough. Coins match the reward one for one up
// to 15, so a reward of 50 still throws 15.
TEST(ScoreRulesTest, ConfettiAndCoins) {
    struct Case {
        int z;
        bool confetti;
        int coins;
    } cases[] = {{0, false, 0}, {1, false, 1}, {5, false, 5}, {15, true, 15}, {50, true, 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreRules::Confetti(c.z), c.confetti) << c.z;
        EXPECT_EQ(ScoreRules::CoinBurst(c.z), c.coins) << c.z;
    }
}

TEST(ScoreRulesTest, EventTimeLeft) {
    EXPECT_FLOAT_EQ(ScoreRules::EventTimeLeft(600, 60), 540);
    // A game longer than the event's time left must not leave a negative clock behind.
    EXPECT_FLOAT_EQ(ScoreRules::EventTimeLeft(30, 61), 0);
    // Fractions are cut off here, so 539.6 reads 0:08:59. Hours are not folded into days: 90061 is
    // 25 * 3600 + 60 + 1, or 25:01:01. Negative time reads as zero.
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {
        {540, "0:09:00"}, {539.6f, "0:08:59"}, {3600, "1:00:00"}, {90061, "25:01:01"}, {-5, "0:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(ScoreRules::EventTimeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace bix

namespace bix {
namespace {

// Only a score strictly above the stored one is a record: 5 against 5 shows the old line. When
// there is no record the line shows the stored value, not the score just made, as with 3 against
// 12.
TEST(OldScoreRulesTest, HighscoreLineAgainstTheKeptValue) {
    struct Case {
        int score, stored;
        HighscoreLine line;
    } cases[] = {
        {1, 0, {"\xc2\xa1Nuevo highscore!", true}},  // nothing kept: any score above 0 is a record
        {0, 0, {"Highscore: 0", false}},
        {5, 5, {"Highscore: 5", false}},
        {6, 5, {"\xc2\xa1Nuevo highscore!", true}},
        {3, 12, {"Highscore: 12", false}},
    };
    for (auto& c : cases)
        EXPECT_EQ(ScoreRules::Highscore(c.score, c.stored), c.line) << c.score << " " << c.stored;
}

}  // namespace
}  // namespace bix
