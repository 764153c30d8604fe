/*
 * Stores the tutorial's progress in preferences, saving after each write, and derives the
 * remaining lives from the games counted.
 */
#include "core/profile/TutorialProgress.h"

#include <algorithm>

#include "platform/core/Prefs.h"

namespace bix {

namespace {
constexpr const char* kStepKey = "tutoPaso";
constexpr const char* kGamesKey = "tutoPartidas";
}  // namespace

int TutorialProgress::StepDone() {
    return Prefs::GetInt(kStepKey, kNone);
}

void TutorialProgress::SetStepDone(int step) {
    // Without the HasKey test a first call with kNone would write nothing, and Unfinished relies
    // on the key to tell that the tutorial began.
    if (step <= StepDone() && Prefs::HasKey(kStepKey)) return;
    Prefs::SetInt(kStepKey, step);
    Prefs::Save();
}

int TutorialProgress::GamesPlayed() {
    return std::max(0, Prefs::GetInt(kGamesKey, 0));
}

void TutorialProgress::CountGame() {
    Prefs::SetInt(kGamesKey, GamesPlayed() + 1);
    Prefs::Save();
}

int TutorialProgress::Lives() {
    // One game played leaves 2 lives; a fourth game still gives 0.
    return std::clamp(kGames - GamesPlayed(), 0, kGames);
}

bool TutorialProgress::Unfinished() {
    return Prefs::HasKey(kStepKey) && Prefs::GetInt("tuto_visto", 0) != 1;
}

void TutorialProgress::Finish() {
    Prefs::SetInt("tuto_visto", 1);
    Prefs::Save();
}

}  // namespace bix
