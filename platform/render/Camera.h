#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

// Orthographic camera: half-height of the view in world units and the colour it clears to.
class Camera : public Component {
public:
    static inline Ref<Camera> mainCamera;
    static Camera* main() { return mainCamera.get(); }

    Color backgroundColor{0.18f, 0.55f, 0.80f, 1};
    float orthographicSize = 1.0f;

    void Awake() override {
        if (!mainCamera) mainCamera = Ref<Camera>(this);
    }
};

}  // namespace bix
