/*
 * Plays a listen-and-repeat game as timed steps booked by name through Invoke. A listening step
 * sounds pads from Sequence, a switch step then opens the curtains and unlocks the pads, and the
 * player's taps reach Judge, which books the next switch and the next playback. BeeBoop and Switch
 * serve one growing sequence, BeeBoop2 and Switch2 a new sequence after each hit or miss; Start
 * picks the pair. Playback and player take turns using idx as the place in Sequence, so both
 * switches reset it to 0.
 */
#include "minigames/simon/SimonBix_control.h"

#include "game/gameplay/GameServices.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/simon/MusicHolder.h"
#include "minigames/simon/SimonRules.h"
#include "platform/anim/TweenAlpha.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Label.h"

namespace bix {

void SimonBix_control::Start() {
    if (sequences)
        Start2();
    else
        Start1();
}

void SimonBix_control::Start1() {
    // One row whose hits are never reached: the game raises the level itself per sequence.
    AddNivel(100000, 1.25f, 1.25f);
    idx = 0;
    Sequence.clear();
    SetTitle("Listen!");
    increase = true;
    Invoke("BeeBoop", 1.0f);
    Invoke("CallTimeBar", 1.25f);
}

void SimonBix_control::Start2() {
    AddNivel(1, 1, 1);
    sequence_no = 1;
    idx = 0;
    Sequence.clear();
    SetTitle("Listen!");
    increase = true;
    Invoke("BeeBoop2", 1.0f);
    Invoke("CallTimeBar", 1.25f);
}

// The last draw is remembered even when Sequence is cleared, so a new sequence does not open with
// the pad that ended the one before.
int SimonBix_control::Randomize() {
    prev_random = SimonRules::Randomize(prev_random);
    return prev_random;
}

MusicHolder* SimonBix_control::Pad(int num) const {
    for (const auto& p : MusicHolders)
        if (p && p->num == num) return p.get();
    return nullptr;
}

void SimonBix_control::BeeBoop() {
    // With increase set, the call after the last stored sound falls through and draws one more
    // pad: a sequence of 3 sounds its 3 pads and then a fourth. After a miss increase is false, so
    // the replay ends on the last stored sound.
    if (idx < static_cast<int>(Sequence.size())) {
        Sounded(Pad(Sequence[idx]));
        idx += 1;
        if (idx < static_cast<int>(Sequence.size()) || increase) {
            Invoke("BeeBoop", beeboop_time);
        } else {
            increase = true;  // the replay after an error is over
            Invoke("Switch", 0.75f);
        }
        return;
    }
    int pad = Randomize();
    Sequence.push_back(pad);
    Sounded(Pad(pad));
    Invoke("Switch", 0.75f);
}

void SimonBix_control::Sounded(MusicHolder* pad) {
    if (pad) pad->Beep_sound();
    if (!note_rise || !note_fade) return;
    // Somewhere over the curtains, never over the pad that sounds: the sound alone must be the clue.
    float x = Random::Range(-0.3f, 0.3f);
    note_rise->from = {x, -0.05f, 0};
    note_rise->to = {x + Random::Range(-0.06f, 0.06f), 0.2f, 0};
    note_rise->Restart();
    note_fade->Restart();
}

void SimonBix_control::Switch() {
    beeboop_time = SimonRules::GapGrowing(nivel);
    if (!L_Niveles.empty()) {
        L_Niveles[0].tiempoAcierto = 2 * beeboop_time;
        L_Niveles[0].tiempoError = SimonRules::ErrorSeconds(nivel);
    }
    MusicHolder* first = Pad(0);
    bool clickable = first && first->clickable;
    // Locked pads with increase true mean that the playback is over and the player's turn begins.
    // After a completed repeat both are true, and after a miss both are false; either way the
    // values match and listening begins.
    if (clickable != increase) {
        SetTitle("Repeat!");
        Curtains(false);
        SetClickable(true);
    } else {
        SetTitle("Listen!");
        Curtains(true);
        // The wait lets the curtains close before the pads move behind them.
        Invoke("ChangePositions", 0.5f);
        SetClickable(false);
    }
    idx = 0;
}

void SimonBix_control::BeeBoop2() {
    int pad = Randomize();
    Sequence.push_back(pad);
    if (idx < static_cast<int>(Sequence.size())) Sounded(Pad(Sequence[idx]));
    idx += 1;
    if (idx >= sequence_no)
        Invoke("Switch2", 0.75f);
    else
        Invoke("BeeBoop2", beeboop_time);
}

void SimonBix_control::Switch2() {
    beeboop_time = SimonRules::GapFresh(nivel);
    SimonStage stage = SimonRules::FreshStage(nivel);
    sequence_no = stage.pads;
    if (!L_Niveles.empty()) {
        L_Niveles[0].tiempoAcierto = 2.5f * beeboop_time;
        L_Niveles[0].tiempoError = SimonRules::ErrorSeconds(nivel);
        L_Niveles[0].aciertosNecesarios = stage.hits;
    }
    // The phase is read from title_, so the wording matters here: "Listen!" leads to the player's
    // turn, while "Good!" and "Oh no!" both lead to a new sequence.
    if (title_ == "Listen!") {
        SetTitle("Repeat!");
        Curtains(false);
        SetClickable(true);
    } else {
        SetTitle("Listen!");
        Curtains(true);
        // Has to happen before BeeBoop2 adds the first new pad: after a hit, Judge books this step
        // at 1 s and BeeBoop2 at beeboop_time + 1.5 s.
        Sequence.clear();
        Invoke("ChangePositions2", 0.5f);
        SetClickable(false);
    }
    idx = 0;
}

void SimonBix_control::Input(int input) {
    if (sequences) {
        Input2(input);
        return;
    }
    Judge(input, "Switch", "BeeBoop", 1.0f, 1.25f);
}

void SimonBix_control::Input2(int input) {
    Judge(input, "Switch2", "BeeBoop2", 1.5f, 1.75f);
}

// One tap against the sequence; the two modes differ only in the steps they call after it.
void SimonBix_control::Judge(int input, const char* next, const char* listen, float listenAfterHit,
                             float listenAfterMiss) {
    // Taps between the last hit and the next switch find idx at the end and are ignored.
    if (idx >= static_cast<int>(Sequence.size())) return;
    if (Sequence[idx] == input) {
        Acierto();
        idx += 1;
        if (idx >= static_cast<int>(Sequence.size())) {
            SetTitle("Good!");
            GameServices::PlayEffect(6);
            increase = true;
            tiempoRestante += 1;
            nivel += 1;
            if (TOI) TOI->nivel += 1;
            Invoke(next, 1.0f);
            // beeboop_time is read now: at 0.65 the playback of the growing mode starts in 1.65 s,
            // after the switch at 1 s has reset idx.
            Invoke(listen, beeboop_time + listenAfterHit);
        }
    } else {
        SetClickable(false);
        for (const auto& p : MusicHolders)
            if (p) p->ErrorFlash();
        Error();
        SetTitle("Oh no!");
        GameServices::PlayEffect(7);
        increase = false;
        Invoke(next, 1.25f);
        Invoke(listen, beeboop_time + listenAfterMiss);
    }
}

void SimonBix_control::ChangePositions() {
    std::vector<int> slots =
        SimonRules::Shuffle(static_cast<int>(MusicHolders.size()), static_cast<int>(positions.size()));
    // With fewer positions than pads, Shuffle returns a shorter list and the remaining pads keep
    // their place.
    for (size_t i = 0; i < slots.size() && i < MusicHolders.size(); ++i)
        if (MusicHolders[i]) MusicHolders[i]->transform().localPosition = positions[slots[i]];
}

void SimonBix_control::SetTitle(const std::string& t) {
    title_ = t;
    if (title) title->set_text(t);
}

void SimonBix_control::Curtains(bool close) {
    if (close == curtainsClosed_) return;
    curtainsClosed_ = close;
    GameServices::PlayClip(curtain_sound, 0.6f);
    for (auto* c : {&left_curtain, &right_curtain})
        if (*c) (*c)->Play(close);
}

void SimonBix_control::SetClickable(bool on) {
    for (const auto& p : MusicHolders)
        if (p) p->clickable = on;
}

const MethodTable& SimonBix_control::Methods() const {
    // A step started by name needs a row here; CallTimeBar has none, so it has to come from the
    // base table.
    static const MethodTable table = MethodTable::Of<SimonBix_control>(
        {
            {"BeeBoop", &SimonBix_control::BeeBoop},
            {"Switch", &SimonBix_control::Switch},
            {"ChangePositions", &SimonBix_control::ChangePositions},
            {"BeeBoop2", &SimonBix_control::BeeBoop2},
            {"Switch2", &SimonBix_control::Switch2},
            {"ChangePositions2", &SimonBix_control::ChangePositions2},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
