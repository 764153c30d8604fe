#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class QuadGradient;
class TweenPosition;

// A tap on its collider plays its position tweens (forward, or back with play_reverse), fires "PRESS"
// on its animator and hands its four corner colours to a background gradient.
class PlayTweenButton : public Component {
public:
    std::vector<Ref<TweenPosition>> tween;
    bool play_reverse = false;
    Ref<QuadGradient> BGcolor;
    Color colorTopLeft = Color::white(), colorTopRight = Color::white();
    Color colorBotLeft = Color::black(), colorBotRight = Color::black();

    void Press();
    void OnPointerClick(const PointerEvent&) override { Press(); }
    const MethodTable& Methods() const override;
};

}  // namespace bix
