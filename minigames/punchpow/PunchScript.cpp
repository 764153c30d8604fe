/*
 * Turns touches and keys into drum numbers and checks them against the pattern held by
 * RithmController, first the side, then the time since the previous tap. A full match ends in
 * Acierto and a mismatch in Error; both disable this component, which closes the try.
 * RithmController enables it again once the clown has finished drumming.
 */
#include "minigames/punchpow/PunchScript.h"

#include "minigames/punchpow/PunchPowRules.h"
#include "minigames/punchpow/RithmController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace bix {

void PunchScript::Reset() {
    activate = false;
    contador = 0;
    tempo = 0;
}

void PunchScript::Update() {
    // Advances before the touches are read, so a tap's interval includes the current frame.
    if (activate) tempo += Time::deltaTime();
    // A press on the pause menu is not a punch.
    if (Time::timeScale() <= 0) return;
    WorldView view = WorldView::Current();
    for (const Touch& t : Input::touches()) {
        if (!enabled()) return;  // a result ends the try: later touches of this frame wait for the next one
        if (t.phase != TouchPhase::Began) continue;
        Vector3 w = view.ToWorld(t.position);
        int side = PunchPowRules::TapSide(w.x, w.y);
        if (side >= 0) Punch(side);
    }
    if (enabled() && Input::GetKeyDown(Key::Space)) LeftPunch();
    if (enabled() && Input::GetKeyDown(Key::Up)) RightPunch();
}

void PunchScript::Punch(int drum) {
    RithmController* c = _Controller.get();
    if (!c) return;
    const int length = static_cast<int>(c->L_DrumPattern.size());
    if (contador >= length) return;  // nothing left to tap in this try
    // The side is checked before any feedback, so a wrong drum makes no sound and moves no glove.
    if (c->L_DrumPattern[static_cast<size_t>(contador)] != drum) {
        c->Error();
        return;
    }
    const char* side = drum == 0 ? "LEFT" : "RIGHT";
    if (anim) anim->SetTrigger(side);
    if (BixBoxer) BixBoxer->SetTrigger(side);
    if (ClownBoxer) ClownBoxer->SetTrigger("GUARD");
    if (Drums) {
        Drums->Stop();
        if (drum < static_cast<int>(c->L_Clips.size()) && c->L_Clips[static_cast<size_t>(drum)]) {
            Drums->clip = c->L_Clips[static_cast<size_t>(drum)];
            Drums->Play();
        }
    }
    // The first tap has no interval before it, so it starts the clock and can only fail on its
    // side.
    if (!activate) {
        // Only the intervals between taps are timed.
        activate = true;
        contador = 1;
    } else {
        // The second tap arrives with contador at 1 and is measured against note 0, the gap after
        // the first drum.
        float expected = c->NoteLength(contador - 1);
        margenMultiplicado = expected * margen;
        if (!PunchPowRules::IntervalOk(tempo, expected, margen)) {
            c->Error();
            return;
        }
        tempo = 0;
        contador += 1;
    }
    // Also reached on the first tap, so a pattern of one note succeeds at once.
    if (contador >= length) {
        c->Acierto();
        if (BixBoxer) BixBoxer->SetTrigger(drum == 0 ? "HIT_LEFT" : "HIT_RIGHT");
    }
}

const MethodTable& PunchScript::Methods() const {
    static const MethodTable table = MethodTable::Of<PunchScript>({
        {"LeftPunch", &PunchScript::LeftPunch},
        {"RightPunch", &PunchScript::RightPunch},
        {"Reset", &PunchScript::Reset},
    });
    return table;
}

}  // namespace bix
