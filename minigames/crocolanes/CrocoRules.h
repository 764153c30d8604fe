#pragma once
#include <vector>

namespace bix {

// The crocodile game's pure rules: its level table, the spawn ladder by level, the choice of an
// obstacle, where it falls, when it hits, which touches a lane takes and what a release does.
class CrocoRules {
public:
    struct Row {
        int hits;
        float perError;
    };
    static const std::vector<Row>& Levels();  // 34 rows, 0 s per hit

    struct Setting {
        float rateMin, rateMax, speed;
        bool barrels;
    };
    static Setting Start() { return {0.8f, 1.35f, 1, true}; }
    // The row a level-up into `nivel` applies; false above 33 (nothing changes) and at 0.
    static bool SettingFor(int nivel, Setting& out);

    static bool Barrel(float r, bool longTap) { return longTap && r > 7.5f; }  // r in [0, 10]
    static float SideX(float r) { return r >= 5 ? -0.14f : 0.14f; }            // r in [0, 10]
    static constexpr float kSpawnY = 1.12f;
    static constexpr float kGoneY = -1.2f;

    // Whether an obstacle collides: a barrel by its local height and the crocodile's dive, a plain one
    // by its distance, counted as none once it is more than 0.05 below the crocodile.
    static bool BarrelHits(float localY, float crocoScaleY) {
        return localY >= -0.8f && localY <= -0.6f && crocoScaleY > 0.75f;
    }
    static float Distance(float ox, float oy, float cx, float cy);
    static bool PlainHits(float d) { return d <= 0.15f; }

    // Whether a touch at world (x, y) counts for a lane: below 0.9 and on its half (x = 0 on neither).
    static bool Counts(float x, float y, bool global, bool right);

    static constexpr float kShortTap = 0.2f;
    static constexpr float kStop = 0.55f;
    static constexpr float kInputBlock = 0.25f;
    static constexpr float kFallAgain = 0.65f;
};

}  // namespace bix
