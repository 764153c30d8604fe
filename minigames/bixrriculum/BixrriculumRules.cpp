/*
 * Stateless arithmetic for the card game: the random draws come in as arguments, so equal inputs
 * give equal answers.
 */
#include "minigames/bixrriculum/BixrriculumRules.h"

#include <algorithm>

namespace bix {

int BixrriculumRules::NextWorker(int drawn, int prev, int count) {
    if (count <= 0) return -1;
    // Steps on by one and wraps: with count 3, a repeated 2 becomes 0.
    if (drawn == prev && count > 1) drawn = (drawn + 1) % count;
    return drawn;
}

bool BixrriculumRules::DrawsFitting(float r, int no_hit) {
    // With no_hit 0 the draw must pass 50, with 4 it must pass 30.
    return r > 50.0f - 5.0f * static_cast<float>(no_hit);
}

std::string BixrriculumRules::Gendered(std::string text, float r) {
    if (!text.empty() && text.back() == 'o' && r > kFeminineOdds) text.back() = 'a';
    return text;
}

bool BixrriculumRules::Fits(const bixworker& w, const std::string& adjective) {
    return std::find(w.correct_adjectives.begin(), w.correct_adjectives.end(), adjective) !=
           w.correct_adjectives.end();
}

float BixrriculumRules::HitSecondsAfterHit(float seconds) {
    return std::max(kMinHitSeconds, seconds - kHitSecondsStep);
}

}  // namespace bix
