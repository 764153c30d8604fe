#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class LocalizedLabel;
class Sprite;
class Transform;
class TweenPosition;
class TweenScale;
class pop_no_vidas;

// The bar across the top of a game: score, clock fill and label, hit and error flashes, and the pause
// menu with Retry, Tutorial and the exits to the menu pages.
class NTimeBar : public Component {
public:
    static inline Ref<NTimeBar> _bar;

    Ref<Label> time_ui;
    Ref<Label> score_ui;
    Ref<GameObject> pause_btn;
    Ref<GameObject> pause_ui;
    Ref<Sprite> Fill;
    Ref<Sprite> BackFill;
    Ref<GameObject> watch;
    Ref<LocalizedLabel> RetryDisclaimer;
    Ref<GameObject> CensorButts;
    Ref<GameObject> RetryButt, TutoButt, OutButt;
    Ref<pop_no_vidas> novidas_pop;
    Ref<TweenPosition> slide;     // forward brings the bar in
    Ref<TweenScale> fill_flash;   // the fill's parent bumps on a flash
    Ref<TweenScale> label_pulse;  // the clock pulses in the last seconds
    Ref<TweenScale> pause_pop;    // the pause menu opens with a bounce
    float fill_height = 40;

    float timeRef = 60;
    Color red{0.98f, 0.32f, 0.32f, 1};
    Color yellow{1.0f, 0.83f, 0.23f, 1};
    Color green{0.32f, 0.81f, 0.40f, 1};
    float gain = 1.0f / 60;
    float time = 0;
    float time_move = 60;
    std::string game_name;
    Color c;
    float t = 1;
    bool update_color = true;
    int times_paused = 0;
    float prev_move = 60;
    float pitch_cache = 1;

    void PauseUnpause();
    void Retry();
    void Tutorial();
    void Exit();
    void ExitHom();
    void GoShop();
    void GoLogros();
    void PLUS_TIME();
    void LESS_TIME();
    void LESS_TIME_COUNTDOWN();
    void ResetColor();
    void Adjust_width();
    void UpdateTime(float no) { time = no; }
    void SlideIn();   // the position tween forward
    void SlideOut();  // and backward

    // What the bar shows this frame.
    const std::string& clockText() const { return clock_; }
    const std::string& scoreText() const { return score_; }
    const Color& labelColor() const { return labelColor_; }
    const Color& fillColor() const { return fillColor_; }
    float fillScale() const { return fillScale_; }
    bool slidIn() const { return slidIn_; }
    bool paused() const { return paused_; }
    int pulses() const { return pulses_; }
    const std::string& disclaimerTerm() const { return disclaimer_; }
    bool retryEnabled() const { return retryEnabled_; }

    void OnEnable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    void Leave(int menu, int goTo, int scene);
    void Present();
    void ShowMenuButtons();
    std::string clock_ = "DEMO";
    std::string score_ = "0";
    Color labelColor_ = Color::white();
    Color fillColor_;
    float fillScale_ = 1;
    float fillAlpha_ = 1;
    bool slidIn_ = false;
    bool paused_ = false;
    int pulses_ = 0;
    std::string disclaimer_;
    bool retryEnabled_ = true;
    Vector3 prev_scale;
    float fullWidth_ = 0;
};

}  // namespace bix
