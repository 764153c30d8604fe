/*
 * Maps start-up steps to 0 to 50 percent and scene progress to 50 and up: 3 of 8 steps give 18,
 * and a scene half loaded gives 75.
 */
#include "core/startup/LoadProgress.h"

#include <cmath>

namespace bix {

int LoadProgress::StartupPercent(int steps, int steps_no) {
    if (steps_no <= 0) return 0;
    return static_cast<int>(std::trunc(static_cast<double>(steps) / steps_no * 50.0));
}

int LoadProgress::ScenePercent(float progress) {
    return static_cast<int>(std::trunc(progress * 50.0f)) + 50;
}

float LoadProgress::SceneFill(float progress) {
    return progress * 1.1f * 0.5f + 0.5f;
}

std::string LoadProgress::Text(int percent) {
    return percent > 88 ? "100%" : std::to_string(percent) + "%";
}

}  // namespace bix
