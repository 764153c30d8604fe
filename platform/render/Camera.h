#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

// Orthographic camera looking down -z at the world. Its half-height is 1 world unit, or 1.12 on tall
// screens (aspect 0.5 or less) so the world bands still fit; a scene may pin its own size instead.
class Camera : public Component {
public:
    static inline Ref<Camera> mainCamera;
    static Camera* main() { return mainCamera.get(); }

    Color backgroundColor{0.18f, 0.55f, 0.80f, 1};
    bool autoSize = true;           // half-height from the screen's aspect
    float orthographicSize = 1.0f;  // used when autoSize is off

    void Awake() override;
    void OnDestroy() override;

    static float AutoHalfHeight(float aspect) { return aspect <= 0.5f ? 1.12f : 1.0f; }
    float halfHeight() const;
    float pixelsPerUnit() const;  // screen pixels per world unit
    Vector2 center() const;       // world point at the middle of the screen

    // Screen points have the origin at the bottom-left, y up; z of a world point is kept as 0.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
};

// The camera the world is seen through: the main one, or a default one at the origin when a scene has
// none, so conversions always work.
struct WorldView {
    Vector2 center;
    float halfHeight = 1;
    static WorldView Current();
    float pixelsPerUnit() const;
    Vector2 ToScreen(Vector3 world) const;
    Vector3 ToWorld(Vector2 screen) const;
};

}  // namespace bix
