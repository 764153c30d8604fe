/*
 * Turns the rhythm controller's state into the boxing match: animations, sounds, fail marks, score
 * and time. Update polls that controller each frame and calls React only when its status text has
 * changed, while beats arrive separately through its instrument number. Delayed steps go through
 * Invoke by name, so their names must stay in step with the method table.
 */
#include "minigames/punchpow/PunchPow.h"

#include "minigames/punchpow/PunchPowRules.h"
#include "minigames/punchpow/RithmController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"

namespace bix {

void PunchPow::Start() {
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    for (const LevelClass& r : PunchPowRules::LevelTable())
        AddNivel(r.aciertosNecesarios, r.tiempoAcierto, r.tiempoError);
    _pow = Ref<PunchPow>(this);
    reward_time = 1.5f;
    // Gives back the 2.25 s that pass before Init starts the rhythm game; level 0 gets no such
    // extra.
    if (nivel > 0) tiempoRestante += 2.25f;
    Invoke("CallTimeBar", 1);
    Invoke("Init", 2.25f);
}

void PunchPow::Init() {
    if (rhythmCtrl) rhythmCtrl->InitGame();
    Trigger(glove_anims, "RINGclown");
    CallTimeBar();
}

void PunchPow::Update() {
    GameControllerClass::Update();
    RithmController* r = rhythmCtrl.get();
    if (!r) return;
    // Listening time builds up the reward for the pattern: 4 s of it raise 1.5 to 5.5, and a hit
    // then adds 11 s above level 0.
    if (r->status == "listen") reward_time += Time::deltaTime();
    if (r->status != status) {
        status = r->status;
        React();
    }
    if (r->instrument == 0 || r->instrument == 1) {
        Trigger(BixBoxer, "GUARD");
        Trigger(ClownBoxer, r->instrument == 0 ? "LEFT" : "RIGHT");
        // Marks the beat as taken; otherwise the same beat would trigger the boxers again on the
        // next frame.
        r->instrument = -1;
        instrument = -1;
    }
}

void PunchPow::React() {
    RithmController& r = *rhythmCtrl;
    if (status == "listen") {
        ResetReplay();
        // Drops punches still pending from the last round, which could otherwise play during the
        // new pattern.
        ResetTrigger(glove_anims, "RIGHT");
        ResetTrigger(glove_anims, "LEFT");
    } else if (status == "play") {
        Trigger(glove_anims, "RINGbix");
    } else if (status == "hit") {
        for (auto* a : {&BixBoxer, &ClownBoxer}) {
            ResetTrigger(*a, "RIGHT");
            ResetTrigger(*a, "LEFT");
        }
        Trigger(ClownBoxer, "HIT");
        Play(BixBoxer);
        Invoke("PlayCrowd", 0.05f);
        Trigger(CrowdAnim, "OOOO");
        Invoke("PlayBell", 1.5f);
        Trigger(glove_anims, "RINGclown");
        Acierto();
        if (nivel > 0) tiempoRestante += 2 * reward_time;
        // A hit and an error both return to 1.5, so listening time never carries over to the next
        // pattern.
        reward_time = 1.5f;
    } else if (status == "error") {
        CheckReplay();
        for (auto* a : {&BixBoxer, &ClownBoxer}) {
            ResetTrigger(*a, "RIGHT");
            ResetTrigger(*a, "LEFT");
            Trigger(*a, "ERROR");
        }
        Play(ClownBoxer);
        Invoke("PlayBoo", 0.05f);
        // The bell rings only when the replay count stands at 3 or 0; at other counts the error
        // brings just the boo.
        if (r.replay_times == 3 || r.replay_times == 0) Invoke("PlayBell", 1.5f);
        Trigger(CrowdAnim, "OOOO");
        Trigger(glove_anims, "RINGclown");
        Error();
        reward_time = 1.5f;
    } else {
        // Any other status clears all four glove triggers, so none is left waiting.
        for (const char* t : {"RIGHT", "LEFT", "RINGclown", "RINGbix"}) ResetTrigger(glove_anims, t);
    }
}

void PunchPow::ResetReplay() {
    if (rhythmCtrl && rhythmCtrl->replay_times == 3) ShowFails(0);
}

void PunchPow::CheckReplay() {
    if (!rhythmCtrl) return;
    int shown = PunchPowRules::FailMarks(rhythmCtrl->replay_times);
    // A negative result means the marks stay as they are.
    if (shown >= 0) ShowFails(shown);
}

void PunchPow::ShowFails(int shown) {
    int i = 0;
    for (auto* f : {&FAIL1, &FAIL2, &FAIL3}) {
        // Shows the first `shown` marks and hides the rest: 2 lights FAIL1 and FAIL2, 0 hides all
        // three. An unset mark is skipped but still counts as a position.
        if (*f) (*f)->SetActive(i < shown);
        ++i;
    }
}

void PunchPow::PlayCrowd() {
    Play(CrowdAnim);
}
void PunchPow::PlayBoo() {
    Play(boooo_sound);
}
void PunchPow::PlayBell() {
    Play(bell_sound);
}

void PunchPow::Play(const Ref<Animator>& owner) {
    if (!owner) return;
    // The sound belongs to the animator's own object; without an AudioSource there, nothing plays.
    if (auto* src = owner->gameObject().GetComponent<AudioSource>()) src->Play();
}

void PunchPow::Play(const Ref<AudioSource>& src) {
    if (src) src->Play();
}

void PunchPow::Trigger(const Ref<Animator>& a, const char* name) {
    if (a) a->SetTrigger(name);
}

void PunchPow::ResetTrigger(const Ref<Animator>& a, const char* name) {
    if (a) a->ResetTrigger(name);
}

const MethodTable& PunchPow::Methods() const {
    // Built once, on the first call, and linked to the base table, which is where names not listed
    // here, such as CallTimeBar, have to come from.
    static const MethodTable table = MethodTable::Of<PunchPow>(
        {
            {"Init", &PunchPow::Init},
            {"ResetReplay", &PunchPow::ResetReplay},
            {"CheckReplay", &PunchPow::CheckReplay},
            {"PlayCrowd", &PunchPow::PlayCrowd},
            {"PlayBoo", &PunchPow::PlayBoo},
            {"PlayBell", &PunchPow::PlayBell},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
