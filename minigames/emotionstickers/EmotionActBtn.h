#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class EmotionStickers;
class Sprite;
class TweenScale;

// One emotion button: a tap makes its emotion the one to collect and lights it, the others go idle.
class EmotionActBtn : public Component {
public:
    int id = 0;  // the emotion it chooses
    Ref<EmotionStickers> ctrl;
    std::string on, off;  // the chosen and idle looks
    Ref<Sprite> btn_svg;
    Ref<TweenScale> press;  // the bounce of a tap
    std::string select_sound = "audio/games/emotionstickers/select.ogg";

    void Tap();
    void Turn_on();
    void Turn_off();
    bool isOn() const { return on_; }

    void OnPointerDown(const PointerEvent&) override { Tap(); }
    const MethodTable& Methods() const override;

private:
    bool on_ = false;
};

}  // namespace bix
