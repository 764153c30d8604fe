/*
 * Runs a loop of timed cards. Next deals a worker and an adjective and schedules Bad for when the
 * time runs out; a swipe reaches Check through Swipe instead. Check and Bad both close the card
 * and schedule Next, so one of them ends each card. swipeable is the gate between them: it is true
 * while a card waits for an answer and false during the short pause before the next.
 */
#include "minigames/bixrriculum/BixrriculumVitae.h"

#include "game/gameplay/GameServices.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

// Hidden and shown again, so its pop starts over.
void Restart(GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    go->SetActive(true);
    if (auto* p = go->GetComponent<TweenPosition>()) p->Restart();
    if (auto* s = go->GetComponent<TweenScale>()) s->Restart();
}

}  // namespace

void BixrriculumVitae::Awake() {
    GameControllerClass::Awake();
}

void BixrriculumVitae::Start() {
    AddNivel(1, 1.9f, 2.9f);
    duration = BixrriculumRules::kStartDuration;
    _c = Ref<BixrriculumVitae>(this);
    _game = Ref<GameControllerClass>(this);
    swipeable = true;
    CallTimeBar();
    GameServices::MusicTo(BG_sound);
    Next();
    Prefs::SetInt("j" + std::to_string(GameID), 1);
}

void BixrriculumVitae::Next() {
    swipeable = true;
    if (tween_worker) tween_worker->set_enabled(false);
    if (profiles.empty()) {
        // With no profiles nothing further is scheduled, so the loop ends here with swiping
        // closed.
        swipeable = false;
        return;
    }

    const int count = static_cast<int>(profiles.size());
    // prev_worker starts at -1, which no draw equals, so the first card takes its draw unchanged.
    prev_worker = BixrriculumRules::NextWorker(Random::Range(0, count), prev_worker, count);
    current_worker = profiles[static_cast<size_t>(prev_worker)];

    const bool fitting = BixrriculumRules::DrawsFitting(Random::Range(0.0f, 100.0f), no_hit);
    // A worker with one list empty draws from the other rather than showing nothing.
    const auto& fit = current_worker.correct_adjectives;
    const auto& unfit = current_worker.incorrect_adjectives;
    // The conditional applies to the whole "or": an empty unfit list selects fit even when a
    // misfit was drawn. If both are empty, fit is chosen and the adjective becomes "".
    const auto& from = (fitting && !fit.empty()) || unfit.empty() ? fit : unfit;
    current_adjective =
        from.empty() ? "" : from[static_cast<size_t>(Random::Range(0, static_cast<int>(from.size())))];

    if (cv) {
        std::string text = Localization::Get("Juego/" + current_adjective);
        cv->set_text(BixrriculumRules::Gendered(text, Random::Range(0.0f, 100.0f)));
    }
    if (svg_worker) svg_worker->set_path(current_worker.svg);
    if (tween_worker) {
        tween_worker->ResetToBeginning();
        tween_worker->gameObject().transform().localPosition = {0, 0, 0};
    }
    if (bg && !bg_colors.empty())
        bg->color = bg_colors[static_cast<size_t>(Random::Range(0, static_cast<int>(bg_colors.size())))];

    // The clamped value is written back, so later cuts start from the floor at the lowest. From 7
    // down to 1.3 in steps of 0.025 takes about 228 hits.
    duration = BixrriculumRules::CardSeconds(duration);
    card_seconds_ = duration;
    if (timer) {
        timer->ResetToBeginning();
        timer->duration = duration;
        timer->PlayForward();
    }
    // Clears what is still pending before arming the timeout, which gets the same duration as the
    // timer tween.
    CancelInvoke();
    Invoke("Bad", duration);
}

void BixrriculumVitae::Swipe(int dir) {
    if (!swipeable) return;
    if (tween_worker) {
        tween_worker->ResetToBeginning();
        const float y = tween_worker->gameObject().transform().localPosition.y;
        // Only x changes, so the card leaves sideways at its own height.
        tween_worker->to = {dir == 1 ? 1.2f : -1.2f, y, 0};
        tween_worker->PlayForward();
    }
    Check(dir);
    if (TweenPosition* mark = dir == 1 ? yes.get() : no.get()) {
        mark->ResetToBeginning();
        mark->PlayForward();
    }
}

void BixrriculumVitae::Update() {
    if (Input::swipeRight())
        Swipe(1);
    else if (Input::swipeLeft())
        Swipe(0);
    GameControllerClass::Update();
}

void BixrriculumVitae::Check(int dir) {
    const bool fits = BixrriculumRules::Fits(current_worker, current_adjective);
    // Counts cards whose adjective did not fit, whether or not the player judged them rightly. A
    // card that times out skips Check and leaves the count as it was.
    no_hit = BixrriculumRules::NoHitAfter(no_hit, fits);

    std::string sound;
    if (BixrriculumRules::IsHit(dir, fits)) {
        Acierto();
        // Changes the next card only; card_seconds_ keeps the time given to the one on screen.
        duration -= BixrriculumRules::kDurationStep;
        if (!L_Niveles.empty())
            L_Niveles[0].tiempoAcierto = BixrriculumRules::HitSecondsAfterHit(L_Niveles[0].tiempoAcierto);
        Restart((dir == 1 ? right_feedback_plus : left_feedback_plus).get());
        sound = dir == 1 ? snd_hit2 : snd_hit1;
    } else {
        Error();
        Restart((dir == 1 ? right_feedback_error : left_feedback_error).get());
        sound = snd_error;
    }
    GameServices::PlayClip(sound);

    // Closes the card before the pause, so a second swipe cannot score it again, and the cancel
    // removes its pending Bad.
    swipeable = false;
    CancelInvoke();
    Invoke("Next", BixrriculumRules::kNextDelay);
}

// A timeout costs an error but shortens nothing: duration and no_hit carry over to the next card.
void BixrriculumVitae::Bad() {
    Error();
    swipeable = false;
    CancelInvoke();
    Invoke("Next", BixrriculumRules::kNextDelay);
}

const MethodTable& BixrriculumVitae::Methods() const {
    // The keys must match the strings given to Invoke above; the base class's table is chained on
    // behind them.
    static const MethodTable table = MethodTable::Of<BixrriculumVitae>(
        {
            {"Next", &BixrriculumVitae::Next},
            {"Bad", &BixrriculumVitae::Bad},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
