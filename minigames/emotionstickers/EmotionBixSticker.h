#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class EmotionStickers;
class Sprite;
class TapArea;
class Transform;
class TweenColor;
class TweenScale;

// A pooled sticker on one spot: shows a random emotion while active, its bar shrinks with its life.
// A tap with its emotion chosen collects it; a tap with another, or the end of its life, is an error.
class EmotionBixSticker : public Component {
public:
    Ref<EmotionStickers> ctrl;
    Ref<Sprite> sticker_svg;
    Transform* fill_time = nullptr;  // the time bar, a child of this object
    float max_fill_scale = 1;
    float wait_time = 10;
    float t = 0;
    int idx = 0;
    Ref<TapArea> collider;
    Ref<TweenScale> appear;  // the pop of a new sticker
    Ref<TweenColor> wrong;   // the red flash of a wrong tap
    std::string hit_sound = "audio/games/emotionstickers/peel.ogg";
    std::string wrong_sound = "audio/games/emotionstickers/wrong.ogg";
    std::string timeout_sound = "audio/games/emotionstickers/timeout.ogg";

    void Tap();

    void OnEnable() override;
    void Update() override;
    void OnPointerDown(const PointerEvent&) override { Tap(); }
    const MethodTable& Methods() const override;

private:
    void Leave();
};

}  // namespace bix
