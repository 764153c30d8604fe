/*
 * Draws the pot from the profile's bean and its remaining time, keeping no clock of its own.
 * UpdateMe repaints everything and books its next run through Invoke while time is left, so
 * OnEnable and Add cancel what is pending before they call it. Click reads the profile afresh and
 * either shows the time left or opens the smash screen.
 */
#include "home/beans/BeanPot.h"

#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/Screenshake.h"
#include "core/ui/pop.h"
#include "home/beans/BeanRules.h"
#include "home/beans/BeanSmash.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

const MethodTable& BeanPot::Methods() const {
    static const auto table = MethodTable::Of<BeanPot>({
        {"UpdateMe", &BeanPot::UpdateMe},
        {"Click", &BeanPot::Click},
        {"HideTip", &BeanPot::HideTip},
    });
    return table;
}

void BeanPot::OnEnable() {
    CancelInvoke();
    Show(tooltip, false);
    UpdateMe();
}

void BeanPot::OnDisable() {
    // Ends the chain of ticks; OnEnable starts it again with a fresh repaint.
    CancelInvoke();
}

void BeanPot::UpdateMe() {
    const Bix* b = Bix::_bix.get();
    const int tier = b ? b->get_habichuela() : -1;
    const float left = b ? b->get_habichuela_time() : 0;
    if (const BeanRules::Tier* t = BeanRules::TierOf(tier); t && bean_art) bean_art->set_path(t->art);
    const int stage = BeanRules::Stage(tier, left);
    // One index at most matches, so showing a stage also hides the one before it.
    for (size_t i = 0; i < stages.size(); ++i) Show(stages[i], static_cast<int>(i) == stage);
    if (left <= 0) {
        Show(open_obj, true);
        Show(countdown_obj, false);
        if (TweenScale* w = wobble.get()) w->PlayForward();
        // Leaves without booking another tick: a ripe pot has nothing more to count.
        return;
    }
    if (Label* l = label.get()) l->set_text(BeanRules::Countdown(left));
    Show(open_obj, false);
    Show(countdown_obj, true);
    Invoke("UpdateMe", 1);
}

void BeanPot::Add() {
    if (AudioController* a = AudioController::_AudioControl.get())
        a->ShootThis(std::string(kPlantSound), 0.4f);
    if (TweenScale* t = add_anim.get()) t->Restart();
    // Without this the tick already booked would go on beside the new one, and two chains would
    // run.
    CancelInvoke();
    UpdateMe();
}

void BeanPot::Click() {
    Bix* b = Bix::_bix.get();
    // Ignores taps while a pop-up holds the lock or when the pot has no bean (a negative tier).
    if (!b || b->popup_block > 0 || b->get_habichuela() < 0) return;
    if (b->get_habichuela_time() > 0) {
        if (Label* l = tooltip_txt.get())
            l->set_text(Localization::Get("Beans/growing") + " " +
                        BeanRules::Countdown(b->get_habichuela_time()));
        Show(tooltip, true);
        // A second tap restarts the 2.5 seconds; otherwise the first tap's timer would hide the
        // tip early.
        CancelInvoke("HideTip");
        Invoke("HideTip", 2.5f);
        if (Screenshake* s = Screenshake::_screenshake.get()) s->Set(0.02f, 0.19f);
        if (AudioController* a = AudioController::_AudioControl.get())
            a->ShootThis(std::string(kTouchSound), 0.4f);
        return;
    }
    BeanSmash::Open();
}

void BeanPot::HideTip() {
    Show(tooltip, false);
}

}  // namespace bix
