/*
 * Runs the count-in as a chain of delayed calls: Init shows 3 and schedules Boop, which lowers the
 * count, asks Step what to show and schedules itself again until Step reports the start. Boop then
 * wakes the game, hides this object and shows the score and time. Reset must come before another
 * Init, since a finished count stays at -1.
 */
#include "game/gameplay/GO321.h"

#include "game/gameplay/GameControllerClass.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"

namespace bix {

namespace {
void Play(const Ref<AudioSource>& a) {
    if (a) a->Play();
}
}  // namespace

CountStep GO321::Step(int countdown) {
    if (countdown > 0) return {std::to_string(countdown), 1.0f, false};
    if (countdown == 0) return {"BIX", 0.5f, false};
    return {"", 0, true};
}

void GO321::Awake() {
    _go = Ref<GO321>(this);
}

void GO321::OnDestroy() {
    // Cleared only while it still points here, so a newer instance that took the place keeps it.
    if (_go.get() == this) _go = {};
}

void GO321::Init() {
    if (auto* l = GetComponent<Label>()) l->set_text("3");
    Play(Audio1);
    if (auto* a = GetComponent<Animator>()) a->set_enabled(true);
    if (cam) cam->gameObject().SetActive(true);
    Invoke("Boop", 1);
}

void GO321::Boop() {
    // From 3, the calls show 2, 1 and BIX, and the fourth starts the game, 3.5 seconds after Init.
    countdown -= 1;
    CountStep s = Step(countdown);
    if (!s.start) {
        if (auto* l = GetComponent<Label>()) l->set_text(s.text);
        Play(countdown > 0 ? Audio1 : Audio2);
        Invoke("Boop", s.next);
        return;
    }
    if (actual_game) {
        actual_game->SetActive(true);
        if (auto* g = actual_game->GetComponent<GameControllerClass>()) g->SetData();
    }
    gameObject().SetActive(false);
    if (actual_score) actual_score->SetActive(true);
    if (actual_time) actual_time->SetActive(true);
}

void GO321::Reset() {
    // A pending Boop would otherwise go on counting down from the restored 3.
    CancelInvoke();
    if (auto* l = GetComponent<Label>()) l->set_text("");
    countdown = 3;
    if (auto* a = GetComponent<Animator>()) a->set_enabled(false);
    gameObject().SetActive(true);
}

const MethodTable& GO321::Methods() const {
    static const MethodTable table = MethodTable::Of<GO321>({
        {"Init", &GO321::Init},
        {"Boop", &GO321::Boop},
        {"Reset", &GO321::Reset},
    });
    return table;
}

}  // namespace bix
