#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace bix {

// Eases the main camera's background to the colour each screen asks for. Lives on "Vore", so the
// ease carries across scene loads; callers reach it through the profile's object.
class BGcolorCamera : public Component {
public:
    Color init_color{0.18f, 0.55f, 0.80f, 1};
    Color c;       // target
    Color temp_c;  // shown now
    Color prev_c;  // where the running transition started
    float duration = 0.5f;
    float t = 0;

    void SetBGcolor(Color col);
    void SetBGcolor(float r, float g, float b, float a) { SetBGcolor(Color(r, g, b, a)); }

    void Start() override;
    void Update() override;

private:
    bool started_ = false;
};

}  // namespace bix
