// Lives and their countdown under the recharge rule: the countdown is the time until every life is
// back, 0 exactly when they are, one life per recharge_time.
#include <gtest/gtest.h>

#include "core/profile/LivesRule.h"

namespace bix {
namespace {

// Three lives at 1800 seconds each, so the longest countdown is 5400. The expected numbers in most
// tests below follow from these two values.
const LivesRule k3(3, 1800);

// A state before and after one call, where anchor is the value the call returns. In each case it
// equals the new countdown.
struct Case {
    const char* name;
    Lives before;
    Lives after;
    float anchor;
};

void Check(const Case& c, const Lives& got, float anchor) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(got.vidas, c.after.vidas);
    EXPECT_FLOAT_EQ(got.next_vida, c.after.next_vida);
    EXPECT_FLOAT_EQ(anchor, c.anchor);
}

// Losing a life adds one recharge to the countdown, capped at 5400: from 1000 it goes to 2800. A
// count above capacity comes down to capacity with no countdown, as 5 lives become 3 and not 4.
TEST(LivesRuleTest, OneDown) {
    Case cases[] = {
        {"at full lives", {3, 0}, {2, 1800}, 1800},
        {"at one life", {1, 3600}, {0, 5400}, 5400},
        {"at no life the countdown is capped", {0, 5400}, {0, 5400}, 5400},
        {"never below zero lives", {0, 1000}, {0, 2800}, 2800},
        {"above capacity", {5, 0}, {3, 0}, 0},
    };
    for (const auto& c : cases) {
        Lives l = c.before;
        float s = k3.OneDown(l);
        Check(c, l, s);
    }
}

// Gaining a life takes one recharge off the countdown: 5400 becomes 3600. When nothing would
// remain, as with 900 or exactly 1800, the lives are full and the countdown is 0.
TEST(LivesRuleTest, OneUp) {
    Case cases[] = {
        {"countdown below one recharge fills the lives", {2, 900}, {3, 0}, 0},
        {"countdown of exactly one recharge fills them", {2, 1800}, {3, 0}, 0},
        {"one of three back", {0, 5400}, {1, 3600}, 3600},
        {"already full", {3, 0}, {3, 0}, 0},
    };
    for (const auto& c : cases) {
        Lives l = c.before;
        float s = k3.OneUp(l);
        Check(c, l, s);
    }
}

// SetLifes clamps the count to 0 to 3 and clears the countdown only at full lives. Below that it
// leaves the countdown alone, so going from full to 1 gives one life with a countdown of 0, a
// state that Tick repairs.
TEST(LivesRuleTest, SetLifes) {
    struct SetCase {
        const char* name;
        Lives before;
        int n;
        Lives after;
    } cases[] = {
        {"above capacity", {1, 3000}, 7, {3, 0}},
        {"exactly full clears the countdown", {1, 3000}, 3, {3, 0}},
        {"below capacity keeps the countdown", {3, 0}, 1, {1, 0}},
        {"keeps a running countdown", {0, 5000}, 1, {1, 5000}},
        {"negative is no life", {2, 1000}, -4, {0, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lives l = c.before;
        float s = k3.SetLifes(l, c.n);
        EXPECT_EQ(l.vidas, c.after.vidas);
        EXPECT_FLOAT_EQ(l.next_vida, c.after.next_vida);
        EXPECT_FLOAT_EQ(s, l.next_vida);
    }
}

// Lives are rebuilt from the seconds left, rounded up to a whole second, with one life missing per
// started recharge. For 2000, two recharges have started, so 1 life remains; 3600.5 becomes 3601,
// which starts a third and leaves none. Anything over 5400 is capped there.
TEST(LivesRuleTest, RebuildFromTheDeadline) {
    struct Rebuild {
        float remaining;
        Lives after;
    } cases[] = {
        {2000, {1, 2000}},    {0, {3, 0}},       {9000, {0, 5400}},
        {1799.2f, {2, 1800}}, {1800, {2, 1800}}, {3600.5f, {0, 3601}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        Lives l{3, 0};
        k3.FromRemaining(l, c.remaining);
        EXPECT_EQ(l.vidas, c.after.vidas);
        EXPECT_FLOAT_EQ(l.next_vida, c.after.next_vida);
    }
}

// Runs the step second by second and records when each life comes back.
std::vector<int> LifeTimes(const LivesRule& rule, Lives l, int seconds) {
    std::vector<int> times;
    int lives = l.vidas;
    for (int t = 1; t <= seconds; ++t) {
        rule.Tick(l);
        // Pushes the time once per life gained, so two lives returning in the same second would
        // appear as two equal entries.
        for (; lives < l.vidas; ++lives) times.push_back(t);
    }
    return times;
}

TEST(LivesRuleTest, StepBringsOneLifePerRechargeAndEndsAtZero) {
    Lives one{3, 0};
    k3.OneDown(one);
    EXPECT_EQ(LifeTimes(k3, one, 4000), std::vector<int>{1800});

    Lives three{3, 0};
    // Three losses in a row stack their recharges, 3 x 1800 = 5400, and the lives then return 1800
    // seconds apart.
    for (int i = 0; i < 3; ++i) k3.OneDown(three);
    EXPECT_FLOAT_EQ(three.next_vida, 5400);
    EXPECT_EQ(LifeTimes(k3, three, 6000), (std::vector<int>{1800, 3600, 5400}));

    // The countdown reads 0 exactly when the lives are full, and never goes below.
    for (int t = 0; t < 6000; ++t) {
        // LifeTimes took its Lives by value, so this loop starts again from 5400 and runs 600
        // seconds past the refill.
        k3.Tick(three);
        EXPECT_EQ(three.next_vida == 0, three.vidas == 3) << t;
        EXPECT_GE(three.next_vida, 0);
    }
}

// With lives missing and no countdown running, Tick sets a full recharge for each missing life: 1
// of 3 lives gives 2 x 1800 = 3600. That step takes no second off, and it returns true because the
// state has to be stored.
TEST(LivesRuleTest, StepMendsAStoppedCountdownWithLivesMissing) {
    struct Stuck {
        const char* name;
        Lives before;
        Lives after;
    } cases[] = {
        {"lives set low with no countdown", {1, 0}, {1, 3600}},
        {"countdown below zero", {2, -1}, {2, 1800}},
        {"full lives with a stray countdown", {3, 2500}, {3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lives l = c.before;
        EXPECT_TRUE(k3.Tick(l));
        EXPECT_EQ(l.vidas, c.after.vidas);
        EXPECT_FLOAT_EQ(l.next_vida, c.after.next_vida);
    }
    Lives quiet{2, 1000};
    EXPECT_FALSE(k3.Tick(quiet));  // an ordinary second moves nothing that must be stored
    EXPECT_FLOAT_EQ(quiet.next_vida, 999);
}

// A countdown of 0 meant full under the old capacity. With room for 4, the same state is one life
// short, so Tick starts a single recharge of 1800 and adds no life yet.
TEST(LivesRuleTest, RaisedCapacityCountsItsNewLifeFromNow) {
    LivesRule k4(4, 1800);
    Lives full{3, 0};  // lives were full at capacity 3
    k4.Tick(full);
    EXPECT_EQ(full.vidas, 3);
    EXPECT_FLOAT_EQ(full.next_vida, 1800);
}

// The wait is the countdown less its whole later recharges: 2000 - 1800 = 200. An exact multiple
// means a full recharge and not zero, so 5400 gives 1800.
TEST(LivesRuleTest, TimeToTheNextLife) {
    struct Next {
        Lives l;
        float next;
    } cases[] = {{{3, 0}, 0},      {{2, 1800}, 1800}, {{2, 200}, 200},
                 {{1, 2000}, 200}, {{0, 5400}, 1800}, {{0, 3601}, 1}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(k3.ToNextLife(c.l), c.next) << c.l.vidas << " " << c.l.next_vida;
}

}  // namespace
}  // namespace bix
