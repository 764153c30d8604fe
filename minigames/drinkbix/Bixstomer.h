#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class GameObject;
class Label;
class Sprite;
class TweenScale;

// One customer at the bar: a cup wish, the drink to close once it is ready, then the carrots wanted.
// Its seat is free again once it hides.
class Bixstomer : public Component {
public:
    Ref<GameObject> smallCup, bigCup;
    Ref<Label> no_text;
    Ref<TweenScale> no_tween;  // the patience bar of the carrot phase
    int no_carrots = 0;
    int carrots = 0;
    int cup = 0;    // 0 small, 1 big
    int state = 0;  // 0 wants a cup, 1 drink being prepared, 2 wants carrots, 3 done
    float wait_time = 0;
    float overtime = 0;
    float number_time = 0;
    float extra_time = 0;
    std::string snd_enter, snd_nono, snd_happy, snd_slurp, snd_close, snd_coin;
    std::vector<std::string> snd_angry, snd_error, snd_grab, snd_drop;
    Ref<Sprite> patch_left, patch_right, ear_left, ear_right, hair, timer_svg, timer_top_svg;
    Color green{0.30f, 0.76f, 0.35f, 1}, light_green{0.75f, 0.93f, 0.74f, 1};
    Color red{0.91f, 0.23f, 0.27f, 1}, light_red{1, 0.78f, 0.78f, 1};
    Ref<Animator> animator;

    void Tap();
    void CheckCarrots();
    void END();
    void ChangeToRed();
    void HAPPY_END();
    void PlayErrorSnd();
    void PlayAngrySnd();
    void PlayCoinSnd();

    void OnEnable() override;
    void Update() override;
    void OnPointerDown(const PointerEvent&) override { Tap(); }
    const MethodTable& Methods() const override;

private:
    void TimerColours(const Color& top, const Color& back);
    void Trigger(const char* name);
    void PlayOneOf(const std::vector<std::string>& clips);
};

}  // namespace bix
