// The tutorial's end raises a player below level 2 to level 2 (posting the experience), once, and
// never lowers nor raises a player who is already there or above.
#include "ProfileFixture.h"
#include "accounts/onboarding/LastPop.h"

namespace bix::test {
namespace {

class TutorialEndLevelTest : public ProfileTest {};

TEST_F(TutorialEndLevelTest, BelowLevelTwoIsRaisedThereAndNoHigher) {
    Bix& b = MakeProfile();
    struct Case {
        int exp;  // total experience before
        int level, expAfter;
        bool posted;
    } cases[] = {
        {0, 2, 5, true},     // a new player: level 0
        {1, 2, 5, true},     // the mini intro's level 1
        {4, 2, 5, true},     // level 1, 3 of 4
        {5, 2, 5, false},    // level 2 already
        {12, 3, 12, false},  // the games brought more
    };
    b.tuto = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        b.OnExpRead(c.exp);
        sent.clear();
        EXPECT_EQ(LastPop::ReachEndLevel(b), c.level);
        EXPECT_EQ(b.level, c.level);
        EXPECT_EQ(b.exp, c.expAfter);
        EXPECT_EQ(Sent("exp set " + std::to_string(c.expAfter)), c.posted);
        sent.clear();
        EXPECT_EQ(LastPop::ReachEndLevel(b), c.level) << "a second call changes nothing";
        EXPECT_EQ(b.exp, c.expAfter);
        EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(Prefs::GetInt("lvlup_pop", 0), 0) << "inside the tutorial no level-up notice waits";
}

}  // namespace
}  // namespace bix::test
