#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class SimonBix_control;
class Sprite;
class TweenScale;
class TweenColor;
class AudioSource;

// One sound pad: lights and sounds when tapped and forwards the tap to the game.
class MusicHolder : public Component {
public:
    int num = 0;
    bool clickable = false;
    Ref<SimonBix_control> Control;
    bool capa_sonido = false;
    std::string sound;            // the pad's clip
    Ref<Sprite> bright;           // the light over the pad
    Ref<TweenScale> beepTween;    // the bounce of a lit pad
    Ref<TweenColor> errorTween;   // the red flash of a wrong tap
    Ref<AudioSource> audiosauce;  // the pad's own sound

    void Beep();        // light, "Beep", sound
    void Beep_sound();  // sound only, as in the listening phase
    void Boop();        // the light goes off
    void ErrorFlash();  // the "Error" trigger of a wrong tap
    void Tap();         // what a press on the pad does

    bool lit() const { return lit_; }
    int soundsPlayed() const { return sounds_; }

    void OnPointerDown(const PointerEvent&) override { Tap(); }
    const MethodTable& Methods() const override;

private:
    void PlaySound();
    bool lit_ = false;
    int sounds_ = 0;
};

}  // namespace bix
