#pragma once
#include <string>

namespace bix {

// What the score screen credits for a reward.
struct ScoreGrant {
    int zanuis = 0;
    int exp = 0;
    bool operator==(const ScoreGrant&) const = default;
};

// The older score screen's highscore line.
struct HighscoreLine {
    std::string text;
    bool confetti = false;
    bool operator==(const HighscoreLine&) const = default;
};

// The score screen's rules: the title, the grant, the bursts and the event clock text.
class ScoreRules {
public:
    static std::string TitleTerm(int zanuis);
    // playerLevel <= 0 always earns the point; the first-run tutorial lifts small rewards to 5.
    static ScoreGrant Grant(int zanuis, int playerLevel, bool tutorial);
    static bool Confetti(int zanuis) { return zanuis > 9; }
    static int CoinBurst(int zanuis) { return zanuis > 15 ? 15 : zanuis; }
    // "H:MM:SS" of the event's seconds left; never below 0:00:00.
    static std::string EventTimeText(float seconds);
    // An event's seconds left after a game: what was stored minus what was played, floored at 0.
    static float EventTimeLeft(float stored, int played);
    // The older screen compares with a highscore kept on the device (0 when none is kept).
    static HighscoreLine Highscore(int score, int stored);
};

}  // namespace bix
