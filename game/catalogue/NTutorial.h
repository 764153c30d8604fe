#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class GameObject;
class Label;
class Sprite;
class TweenScale;

// The how-to-play slides: up to five slides of text with page dots, moving on by themselves, by the
// next and previous buttons or by swipes; Play on the last one charges the start and lets the game run.
class NTutorial : public Component {
public:
    Ref<Label> text;
    int num_of_slides = 1;
    std::vector<float> wait_times = {4};
    std::array<Ref<GameObject>, 5> bullets;
    Ref<Animator> bullet_anim;
    float fade_speed = 4;
    Ref<TweenScale> btnPlay_tween;  // on the Play button's object, which is hidden while it is shrunk
    Ref<TweenScale> tNEXT, tPREV;
    Ref<GameObject> next_btn, prev_btn;  // the objects of the two buttons
    Ref<GameObject> close_btn;
    Ref<Sprite> zanuisPack_5, zanuisPack_2;
    std::string zP_5, zP_2;
    Ref<Sprite> gausianL, gausianR;
    Color colorGausian{0.36f, 0.42f, 0.75f, 1};
    float text_y = -524.7f;  // where the text sits below the pictures
    float dot_spacing = 60;  // between two page dots

    void NEXT();
    void PREV();
    void NEXT_click();
    void PREV_click();
    void PLAY();
    void Close();  // leaves the slides and the game for the games page

    int currentSlide() const { return current_slide; }
    bool fading() const { return stepping_; }
    bool played() const { return only_play_once; }
    std::string SlideTerm(int slide) const;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;

protected:
    // The first slides set a page trigger without clearing the other one.
    bool reset_other_trigger = true;
    int current_slide = 0;
    bool only_play_once = false;

private:
    float Wait() const;
    void ShowButtons();
    void Trigger(const Ref<Animator>& a, const char* set, const char* reset);
    Ref<Animator> anim;
    Color c;
    bool stepping_ = false;
    float fade_ = 0;  // alpha per second now: negative fades out, positive in
    void ShowPlay(bool on);
    Subscription playHidden_;
};

}  // namespace bix
