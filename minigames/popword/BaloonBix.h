#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class AudioPlayThese;
class Label;
class PopWordBix;
class Sprite;
class TapArea;
class TweenRotation;

// One balloon: a tinted drawing with its letter or word, spinning slowly; a tap asks the game whether
// it is the next one to pop.
class BaloonBix : public Component {
public:
    std::vector<Color> baloon_color;
    Ref<TweenRotation> rotween;
    Ref<Sprite> baloon;
    Ref<Label> text;
    Ref<PopWordBix> Control;
    Ref<AudioPlayThese> A_Control;  // the pop
    Ref<AudioPlayThese> miss;       // a wrong tap
    Ref<AudioPlayThese> clown_snds;
    Ref<Animator> anim;
    Ref<Animator> clown;
    Ref<TapArea> box;

    void SetText(const std::string& t);
    const std::string& Text() const { return text_; }
    void DeactivateBalloon();
    void adjust_text_size(float templateSize);
    void Tap();

    void OnEnable() override;
    void Start() override;
    void OnPointerDown(const PointerEvent&) override { Tap(); }
    const MethodTable& Methods() const override;

private:
    void Wake();
    std::string text_;
    bool started_ = false;
};

}  // namespace bix
