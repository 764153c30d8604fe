#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class GameObject;
class Label;
class NumberLabel_anim;
class TweenPosition;
class TweenScale;

// The strip at the top of the menu and game screens: lives or the running shield with its countdown,
// the zanuis balance, the level and experience bar, and shortcuts to the shop and the achievements.
class TopUI : public Component {
public:
    static inline Ref<TopUI> _ui;

    Ref<GameObject> lives_group;
    Ref<Label> NoGame;  // lives count
    Ref<Label> NoTime;  // countdown
    Ref<GameObject> shield;
    Ref<GameObject> heart;
    Ref<NumberLabel_anim> carrots;
    Ref<Label> NoLevel;
    Ref<Label> NoEXP;
    Ref<TweenScale> fillBar;
    float fill_maxW = 1;
    Ref<TweenScale> fillHPbar;
    float fill_maxHPbar = 1;
    Ref<TweenScale> fillZanuiBar;
    float fill_maxZanui = 1;
    Ref<Animator> heart_anim;
    Ref<Animator> zanuis_anim;
    Ref<Animator> exp_anim;
    bool cheat_exp = false;
    int exp_add = 0;
    Ref<TweenPosition> this_tween;

    void UpdateUI();
    void Second();
    void goShop();
    void goShopShields();
    void goLogros();

    void Awake() override;
    void Start() override;
    // Every part of the bar shown again, and the bar slid in unless the page in view keeps it out.
    void ShowAll();
    const MethodTable& Methods() const override;

private:
    void FillTo(TweenScale& t, float width);
    void FillFull(TweenScale& t, float full);
};

}  // namespace bix
