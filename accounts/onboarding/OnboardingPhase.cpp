/*
 * Turns the stored first-run state into the phase to show, and gives each phase a printable name.
 * Decide checks the phases in playing order and returns the first one still unfinished, so the
 * order of its tests is part of the rule.
 */
#include "accounts/onboarding/OnboardingPhase.h"

#include "core/profile/TutorialProgress.h"

namespace bix {

OnboardingPhase OnboardingState::Decide() const {
    using P = OnboardingPhase;
    // This groups as (slidesSeen || hasAccount), so an unnamed account goes to the cage even when
    // the slides were not marked as seen.
    if (!hasAccount || !named) return slidesSeen || hasAccount ? P::Cage : P::Slides;
    if (stepDone < TutorialProgress::kMiniIntro) return P::MiniIntro;
    if (games < 1) return P::FirstGame;
    if (stepDone < TutorialProgress::kWardrobe) return P::Wardrobe;
    // With one game played and the wardrobe step stored, this keeps the player in Games until the
    // count reaches kGames.
    if (games < TutorialProgress::kGames) return P::Games;
    if (stepDone < TutorialProgress::kShop) return P::Shop;
    return P::End;
}

const char* ToString(OnboardingPhase p) {
    switch (p) {
        case OnboardingPhase::Slides:
            return "Slides";
        case OnboardingPhase::Cage:
            return "Cage";
        case OnboardingPhase::MiniIntro:
            return "MiniIntro";
        case OnboardingPhase::FirstGame:
            return "FirstGame";
        case OnboardingPhase::Wardrobe:
            return "Wardrobe";
        case OnboardingPhase::Games:
            return "Games";
        case OnboardingPhase::Shop:
            return "Shop";
        case OnboardingPhase::End:
            return "End";
    }
    return "?";
}

}  // namespace bix
