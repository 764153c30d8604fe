// Where a restart puts the player in the first run, from what is stored.
#include <gtest/gtest.h>

#include "accounts/onboarding/OnboardingPhase.h"

namespace bix {
namespace {

TEST(OnboardingPhase, EveryStoredStateResumesItsStep) {
    using P = OnboardingPhase;
    struct Case {
        OnboardingState s;
        P phase;
    };
    const std::vector<Case> cases = {
        {{false, false, false, 0, 0}, P::Slides},
        {{false, false, true, 0, 0}, P::Cage},
        // An account without a name (a skipped sign-up) is asked for one at the cage.
        {{true, false, false, 0, 0}, P::Cage},
        {{true, true, true, 0, 0}, P::MiniIntro},
        {{true, true, true, 1, 0}, P::FirstGame},
        {{true, true, true, 1, 1}, P::Wardrobe},
        {{true, true, true, 2, 1}, P::Games},
        {{true, true, true, 2, 2}, P::Games},
        {{true, true, true, 2, 3}, P::Shop},
        {{true, true, true, 2, 5}, P::Shop},
        {{true, true, true, 3, 3}, P::End},
        // A step stored ahead of its games (a kill in between) still waits for them.
        {{true, true, true, 3, 1}, P::Games},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ToString(c.s.Decide()), ToString(c.phase))
            << c.s.hasAccount << c.s.named << c.s.slidesSeen << " step " << c.s.stepDone << " games "
            << c.s.games;
}

}  // namespace
}  // namespace bix
