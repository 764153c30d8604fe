#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Drawable;

// A drifting cloud: it fades in after its jump back, drifts, and fades out past the end.
class NubeMove : public Component {
public:
    float startX = -1, endX = 1;
    float speedX = 0.1f;
    float max_alpha = 1, spd_alpha = 1, alpha = 1;
    Color col = Color::white();
    Ref<Drawable> svg;
    void Start() override;
    void Update() override;
};

}  // namespace bix
