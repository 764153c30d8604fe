/*
 * Drives the introduction slides and the switch to the landing panel. The index c is the single
 * source for both the lit dot and the strip's target, so a change to it is followed by MoveStrip.
 * Next and SkipOnBoard both end in SlidesOut, and SlidesReturn undoes that and starts again from
 * the first slide.
 */
#include "accounts/onboarding/ScrollBGcolorizer.h"

#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"

namespace bix {

const MethodTable& ScrollBGcolorizer::Methods() const {
    static const auto table = MethodTable::Of<ScrollBGcolorizer>({
        {"Next", &ScrollBGcolorizer::Next},
        {"SkipOnBoard", &ScrollBGcolorizer::SkipOnBoard},
        {"SlidesReturn", &ScrollBGcolorizer::SlidesReturn},
    });
    return table;
}

void ScrollBGcolorizer::Start() {
    if (Bix* bix = Bix::_bix.get()) bix->remote()->Event("OnBoarding", {{"Event", "Start"}});
    c = 0;
    if (landing) landing->SetActive(false);
    MoveStrip();
}

void ScrollBGcolorizer::MoveStrip() {
    for (size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->SetActive(static_cast<int>(i) == c);
    TweenPosition* t = my_tween.get();
    if (!t) return;
    // The move starts from where the strip is now, so a press during a running move carries on
    // without a jump.
    t->from = t->transform().localPosition;
    // With a width of 1080, slide 2 puts the strip at x = -2160; y keeps its present value.
    t->to = Vector3(-slideWidth * static_cast<float>(c), t->from.y, 0);
    t->ResetToBeginning();
    t->PlayForward();
}

void ScrollBGcolorizer::Next() {
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(5);
    // With three slides, c goes from 0 to 2, and the press made on slide 2 opens the landing.
    if (c < count - 1) {
        ++c;
        MoveStrip();
        return;
    }
    SlidesOut();
}

void ScrollBGcolorizer::SkipOnBoard() {
    if (Bix* bix = Bix::_bix.get()) bix->remote()->Event("OnBoarding", {{"Event", "Skip"}});
    SlidesOut();
}

void ScrollBGcolorizer::SlidesOut() {
    if (my_tween) my_tween->gameObject().SetActive(false);
    if (next_btn) next_btn->SetActive(false);
    if (dotRow) dotRow->SetActive(false);
    if (landing) landing->SetActive(true);
}

void ScrollBGcolorizer::SlidesReturn() {
    if (landing) landing->SetActive(false);
    // The strip is shown again before MoveStrip restarts its tween, and it slides back from the
    // place where it was left.
    if (my_tween) my_tween->gameObject().SetActive(true);
    if (next_btn) next_btn->SetActive(true);
    if (dotRow) dotRow->SetActive(true);
    c = 0;
    MoveStrip();
}

}  // namespace bix
