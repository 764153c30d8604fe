#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class ColorMesh;

// A four-corner colour gradient on a background quad that drifts toward new corner colours, each
// channel by at most `speed` a frame, so a change of page or island fades rather than cuts.
class QuadGradient : public Component {
public:
    Color colorTopLeft = Color::white(), colorTopRight = Color::white();
    Color colorBotLeft = Color::black(), colorBotRight = Color::black();
    float speed = 0.0025f;
    bool quick_start = false;
    Color c_TopLeft = Color::white(), c_TopRight = Color::white();
    Color c_BotLeft = Color::white(), c_BotRight = Color::white();
    Ref<ColorMesh> MF;

    void SetTargets(Color topLeft, Color topRight, Color botLeft, Color botRight);

    void Start() override;
    void Update() override;

    // One channel moved toward its target by at most `step`, never past it.
    static float Toward(float current, float target, float step);
    static Color Toward(const Color& current, const Color& target, float step);

private:
    void WriteColors();
};

}  // namespace bix
