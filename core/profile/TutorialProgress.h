#pragma once

namespace bix {

// How far the first-run tutorial has come, kept in preferences and saved at every step so that a
// restart or a kill resumes it where it stood. The games are counted here, when they finish, rather
// than read from the games-played achievement, whose count arrives from the server later.
class TutorialProgress {
public:
    static constexpr int kGames = 3;  // tutorial games; a life each

    // The steps done, in order.
    enum Step { kNone = 0, kMiniIntro = 1, kWardrobe = 2, kShop = 3 };
    static int StepDone();
    static void SetStepDone(int step);  // never goes back

    static int GamesPlayed();
    static void CountGame();  // a game finished while the tutorial runs
    static int Lives();       // 3 minus the games played, never below 0

    // The tutorial started on this device and has not ended: a restart goes back to it whatever the
    // level the games have brought.
    static bool Unfinished();
    static void Finish();  // "tuto_visto" = 1
};

}  // namespace bix
