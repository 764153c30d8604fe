#pragma once
#include <string>

#include "minigames/bixrriculum/Bixworker.h"

namespace bix {

// The card rules: who comes next, which adjective, how the judgement goes and how the times shrink.
class BixrriculumRules {
public:
    static constexpr float kStartDuration = 7;
    static constexpr float kMinDuration = 1.3f;
    static constexpr float kDurationStep = 0.025f;
    static constexpr float kHitSecondsStep = 0.0065f;
    static constexpr float kMinHitSeconds = 1;
    static constexpr float kNextDelay = 0.25f;
    static constexpr float kFeminineOdds = 52;

    // The worker for a drawn index: never the previous one again while there are two or more.
    static int NextWorker(int drawn, int prev, int count);
    // r in [0, 100]: a fitting adjective comes likelier after each card in a row that did not fit.
    static bool DrawsFitting(float r, int no_hit);
    // A translated adjective ending in "o" turns feminine ("a") when r in [0, 100] is above the odds.
    static std::string Gendered(std::string text, float r);
    static bool Fits(const bixworker& w, const std::string& adjective);
    // dir 1 right (it fits), 0 left (it does not).
    static bool IsHit(int dir, bool fits) { return (dir == 1) == fits; }
    static int NoHitAfter(int no_hit, bool fits) { return fits ? 0 : no_hit + 1; }
    static float CardSeconds(float duration) { return duration < kMinDuration ? kMinDuration : duration; }
    static float HitSecondsAfterHit(float seconds);
};

}  // namespace bix
