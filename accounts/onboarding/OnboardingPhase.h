#pragma once

namespace bix {

// Where the first run stands when the tutorial scene starts, decided from what is stored.
enum class OnboardingPhase {
    Slides,     // a new player: the introduction slides and the landing
    Cage,       // the slides seen: the caged mascot, then its name
    MiniIntro,  // named: the four steps over the top bar
    FirstGame,  // the welcome mission's first game
    Wardrobe,   // the first game played: the wardrobe hand
    Games,      // the games hand and the tutorial games
    Shop,       // every tutorial game played: no lives, the shop hand
    End,        // the end-of-tutorial pop
};

struct OnboardingState {
    bool hasAccount = false;
    bool named = false;  // "NameSet"
    bool slidesSeen = false;
    int stepDone = 0;  // TutorialProgress::Step
    int games = 0;

    OnboardingPhase Decide() const;
};

const char* ToString(OnboardingPhase p);

}  // namespace bix
