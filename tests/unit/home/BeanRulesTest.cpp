// The bean corner's rules: tiers, the wheel's stop and lights, the pot's countdown and stages, the
// smash taps and the prize replies.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "home/beans/BeanRules.h"

namespace bix {
namespace {

TEST(BeanRules, TiersToGrowthHoursAndNames) {
    struct Case {
        int tier;
        float growth;
        int hours;
        const char* name;
    };
    const Case cases[] = {{0, 10800, 3, "Global/BeanBronze"},
                          {1, 21600, 6, "Global/BeanSilver"},
                          {2, 32400, 9, "Global/BeanGolden"}};
    for (const Case& c : cases) {
        // A tier outside the table gives a null pointer, so this has to stop the test before the
        // lines below read through it.
        ASSERT_NE(BeanRules::TierOf(c.tier), nullptr);
        // Growth is the tier's hours in seconds, 3 * 3600 = 10800 for the first, so the two must
        // change together.
        EXPECT_EQ(BeanRules::GrowthSeconds(c.tier), c.growth);
        EXPECT_EQ(BeanRules::TierOf(c.tier)->hours, c.hours) << "the label counts hours, not seconds";
        EXPECT_STREQ(BeanRules::TierOf(c.tier)->nameTerm, c.name);
    }
    EXPECT_EQ(BeanRules::TierOf(-1), nullptr);
    EXPECT_EQ(BeanRules::TierOf(3), nullptr);
    // For an unknown tier the growth is 0 instead of a failure, so callers cannot tell it from a
    // bean that needs no time.
    EXPECT_EQ(BeanRules::GrowthSeconds(-1), 0);
    EXPECT_EQ(BeanRules::ZanuisBurst(0), 10);
    EXPECT_EQ(BeanRules::ZanuisBurst(2), 30);
}

// The label shows the two largest units and drops the rest, so seconds vanish from one hour up and
// 3600 reads 1h 0m. Fractions are cut off: 0.5 already reads 0s, before the time is really over.
TEST(BeanRules, CountdownLabels) {
    struct Case {
        float left;
        const char* label;
    };
    for (const Case c : {Case{59, "59s"}, Case{61, "1m 1s"}, Case{3599, "59m 59s"}, Case{3600, "1h 0m"},
                         Case{0.5f, "0s"}, Case{32400, "9h 0m"}, Case{-3, "0s"}})
        EXPECT_EQ(BeanRules::Countdown(c.left), c.label) << c.left;
}

// The growth is split into thirds. For tier 0 a third is 3600, so stage 1 begins at exactly 7200
// left, stage 2 at 3600, and stage 3 only at 0. More time left than the tier needs counts as stage
// 0, and so does an unknown tier, even with nothing left.
TEST(BeanRules, StagesFollowTheGrowth) {
    struct Case {
        int tier;
        float left;
        int stage;
    };
    const Case cases[] = {{0, 10800, 0}, {0, 7201, 0}, {0, 7200, 1},  {0, 3601, 1},  {0, 3600, 2},
                          {0, 1, 2},     {0, 0, 3},    {2, 21600, 1}, {2, 40000, 0}, {-1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(BeanRules::Stage(c.tier, c.left), c.stage) << c.tier << " " << c.left;
}

TEST(BeanRules, TheStopLandsOnASectorOfTheTier) {
    for (int sector = 0; sector < BeanRules::kSectors; ++sector) {
        const float centre = BeanRules::CentreAngle(sector);
        // At its centre angle a sector stands at 210, the middle of the window that runs from 185
        // to 235.
        EXPECT_NEAR(BeanRules::SectorAngle(sector, centre), 210, 1e-3) << sector;
        for (int k = 0; k < 3; ++k)
            for (float j : {-2.0f, 0.0f, 2.0f}) {
                // The stop is centre - 10 + 10 * k + j, with k from 0 to 2 and j from -2 to 2: for
                // a centre of 100, k 2 and j 1.5 it is 111.5. The furthest it gets from the centre
                // is 10 + 2 = 12 degrees, well inside the window's 25 to each side.
                const float stop = BeanRules::StopAngle(centre, k, j);
                EXPECT_LE(std::fabs(stop - centre), 12.0f);
                // Within 12 degrees of its middle the sector is still the one under the pin, and lit.
                EXPECT_TRUE(BeanRules::InWindow(BeanRules::SectorAngle(sector, stop)));
                // No other sector may be in the window at the same time, or two would look like
                // winners. Widening the offsets, the window or the number of sectors can break
                // this.
                for (int other = 0; other < BeanRules::kSectors; ++other) {
                    if (other != sector) {
                        EXPECT_FALSE(BeanRules::InWindow(BeanRules::SectorAngle(other, stop)));
                    }
                }
            }
    }
    EXPECT_EQ(BeanRules::StopAngle(100, 0, 0), 90);
    EXPECT_EQ(BeanRules::StopAngle(100, 2, 1.5f), 111.5f);
    EXPECT_EQ(BeanRules::StopAngle(100, 7, 9), 112) << "k and the jitter stay in their ranges";
    std::set<int> tiers;
    for (int s = 0; s < BeanRules::kSectors; ++s) tiers.insert(BeanRules::SectorTier(s));
    EXPECT_EQ(tiers, (std::set<int>{0, 1, 2})) << "every tier has a sector to stop on";
}

// The light climbs as angle / 185 until the window, stays at 1 from 185 to 235, and then falls as
// 1 - (angle - 235) / 165. At 300 that is 1 - 65 / 165. A negative angle is wrapped first, so -10
// counts as 350 and gives 1 - 115 / 165.
TEST(BeanRules, WindowAndLighting) {
    struct Case {
        float angle;
        float light;
        bool window;
    };
    const Case cases[] = {{0, 0, false},
                          {92.5f, 0.5f, false},
                          {185, 1, true},
                          {210, 1, true},
                          {235, 1, true},
                          {300, 1 - 65.0f / 165, false},
                          {360, 1 - 125.0f / 165, false},
                          {184.9f, 184.9f / 185, false},
                          {-10, 1 - 115.0f / 165, false}};
    for (const Case& c : cases) {
        EXPECT_NEAR(BeanRules::SpinLight(c.angle), c.light, 1e-4) << c.angle;
        // For the negative angle only the light is checked; the window is left out.
        if (c.angle >= 0) {
            EXPECT_EQ(BeanRules::InWindow(c.angle), c.window) << c.angle;
        }
    }
    // Lit darkens by the factor and never passes the sector's own colour: f 0 is the dark colour, f 1
    // its own, every channel within 0..1.
    const Color own(1.0f, 0.8f, 0.2f, 1), darken(0.5f, 0.5f, 0.5f, 1);
    // The dark colour is the sector's own times the darkening colour, 0.8 * 0.5 = 0.4 for green,
    // and f moves from there to the own colour: 0.5 gives 0.6. Values of f outside 0 to 1 are
    // pulled back to the nearer end.
    struct Lit {
        float f, r, g, b;
    };
    for (const Lit l : {Lit{0, 0.5f, 0.4f, 0.1f}, Lit{1, 1, 0.8f, 0.2f}, Lit{0.5f, 0.75f, 0.6f, 0.15f},
                        Lit{3, 1, 0.8f, 0.2f}, Lit{-1, 0.5f, 0.4f, 0.1f}}) {
        const Color c = BeanRules::Lit(own, darken, l.f);
        EXPECT_NEAR(c.r, l.r, 1e-5) << l.f;
        EXPECT_NEAR(c.g, l.g, 1e-5) << l.f;
        EXPECT_NEAR(c.b, l.b, 1e-5) << l.f;
        EXPECT_EQ(c.a, 1);
    }
}

TEST(BeanRules, TheChaserLightsEverySector) {
    std::set<int> lit;
    // The step is far smaller than the time spent on one sector, so none can be skipped between
    // two samples.
    for (float t = 0; t < BeanRules::ChaserWrap(); t += 0.05f) lit.insert(BeanRules::ChaserSector(t));
    EXPECT_EQ(static_cast<int>(lit.size()), BeanRules::kSectors);
    EXPECT_EQ(BeanRules::ChaserSector(7.99f), 7);
    EXPECT_EQ(BeanRules::ChaserSector(0), 0);
}

// The first crack shows for n 2 and 3, and the second replaces it from 4 on. The bean breaks at n
// 6, which is the fifth tap, with the second crack still showing.
TEST(BeanRules, SmashTaps) {
    struct Case {
        int n;
        bool cracks1, cracks2, breaks;
    };
    // The counter starts at 1: tap 1 is n 2.
    const Case cases[] = {{2, true, false, false},
                          {3, true, false, false},
                          {4, false, true, false},
                          {5, false, true, false},
                          {6, false, true, true}};
    for (const Case& c : cases) {
        const auto s = BeanRules::SmashAt(c.n);
        EXPECT_EQ(s.cracks1, c.cracks1) << c.n;
        EXPECT_EQ(s.cracks2, c.cracks2) << c.n;
        EXPECT_EQ(s.breaks, c.breaks) << c.n;
    }
}

// The first word says whether the prize is new or a repeat, the second which kind it is, and the
// numbers follow: an amount for zanuis, tipo and idx for an item, and tipo, idx and amount for a
// paid one. A negative amount, a tipo of 9, a missing idx, an unknown first word or a paid prize
// of 0 makes the whole reply fail.
TEST(BeanRules, PrizeReplies) {
    using K = BeanRules::Prize::Kind;
    using S = BeanRules::PrizeState;
    struct Case {
        const char* reply;
        S state;
        K kind;
        bool fresh;
        int zanuis, tipo, idx;
    };
    const Case cases[] = {
        {"nuevo,zanuis,50", S::Prize, K::Zanuis, true, 50, -1, -1},
        {"repetido,zanuis,300", S::Prize, K::Zanuis, false, 300, -1, -1},
        {"nuevo,item,3,12", S::Prize, K::Item, true, 0, 3, 12},
        {"nuevo,pagado,0,6,2000", S::Prize, K::Paid, true, 2000, 0, 6},
        {"verde", S::Growing, K::Zanuis, false, 0, -1, -1},
        {"nada", S::NoBean, K::Zanuis, false, 0, -1, -1},
        {"", S::Failed, K::Zanuis, false, 0, -1, -1},
        {"nuevo,zanuis,-5", S::Failed, K::Zanuis, false, 0, -1, -1},
        {"nuevo,item,9,1", S::Failed, K::Zanuis, false, 0, -1, -1},
        {"nuevo,item,3", S::Failed, K::Zanuis, false, 0, -1, -1},
        {"otro,zanuis,50", S::Failed, K::Zanuis, false, 0, -1, -1},
        {"nuevo,pagado,0,6,0", S::Failed, K::Zanuis, false, 0, -1, -1},
    };
    for (const Case& c : cases) {
        // A new Prize for each reply keeps values from the previous one out, which matters for the
        // -1 expected in tipo and idx when the prize is an amount.
        BeanRules::Prize p;
        EXPECT_EQ(BeanRules::ParsePrize(c.reply, p), c.state) << c.reply;
        // Without a prize only the returned state counts; the other columns of those rows are
        // never compared.
        if (c.state != S::Prize) continue;
        EXPECT_EQ(p.kind, c.kind) << c.reply;
        EXPECT_EQ(p.fresh, c.fresh) << c.reply;
        EXPECT_EQ(p.zanuis, c.zanuis) << c.reply;
        EXPECT_EQ(p.tipo, c.tipo) << c.reply;
        EXPECT_EQ(p.idx, c.idx) << c.reply;
    }
}

// Within tipo 3 the idx decides the wording, changing between 8 and 9, while tipos 1 and 2 share
// one term. An unknown tipo gives an empty string for the product, not a null pointer.
TEST(BeanRules, WonItemsAreNamedByKind) {
    EXPECT_STREQ(BeanRules::KindTerm(3, 8), "Global/color_pelo");
    EXPECT_STREQ(BeanRules::KindTerm(3, 9), "Global/color_hat");
    EXPECT_STREQ(BeanRules::KindTerm(1, 0), "Global/color_mancha");
    EXPECT_STREQ(BeanRules::KindTerm(2, 0), "Global/color_mancha");
    EXPECT_STREQ(BeanRules::ProductOf(6), "Disfraz");
    EXPECT_STREQ(BeanRules::ProductOf(9), "");
}

}  // namespace
}  // namespace bix
