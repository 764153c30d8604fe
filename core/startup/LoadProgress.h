#pragma once
#include <string>

namespace bix {

// The loading screen's numbers: start-up steps fill the first half, the scene load the second.
class LoadProgress {
public:
    // trunc(steps / steps_no x 50); 0 while the count is not known yet.
    static int StartupPercent(int steps, int steps_no);
    // trunc(progress x 50) + 50 while the next scene loads.
    static int ScenePercent(float progress);
    // The fill while the scene loads: progress x 1.1 x 0.5 + 0.5, so it looks full as loading ends.
    static float SceneFill(float progress);
    // "100%" above 88, else the number and "%".
    static std::string Text(int percent);
};

}  // namespace bix
