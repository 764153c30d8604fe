/*
 * Computes the pace of spawns and lifetimes, the choice of a free spot and the length of the time
 * bar, from its arguments alone.
 */
#include "minigames/emotionstickers/EmotionStickersRules.h"

#include <algorithm>

namespace bix {

float EmotionStickersRules::SpawnInterval(int nivel) {
    return 3.0f - 0.055f * static_cast<float>(nivel);
}

float EmotionStickersRules::Lifetime(int nivel) {
    return 10.0f - 0.055f * static_cast<float>(nivel);
}

int EmotionStickersRules::PickIdle(const std::vector<bool>& busy, const std::function<int(int)>& draw) {
    std::vector<int> left(busy.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    while (!left.empty()) {
        int at = draw(static_cast<int>(left.size()));
        // Keeps the index valid even if draw strays from its range.
        at = std::clamp(at, 0, static_cast<int>(left.size()) - 1);
        int spot = left[static_cast<size_t>(at)];
        if (!busy[static_cast<size_t>(spot)]) return spot;
        // Dropping the busy spot shortens the list on each pass, so the loop ends after at most
        // one draw per spot.
        left.erase(left.begin() + at);
    }
    return -1;
}

float EmotionStickersRules::BarScale(float left, float lifetime, float full) {
    if (lifetime <= 0) return 0;
    // With 2.5 of 10 seconds left and a full scale of 1 the bar is at 0.25.
    return std::clamp(left / lifetime, 0.0f, 1.0f) * full;
}

}  // namespace bix
