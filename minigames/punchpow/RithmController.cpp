/*
 * Runs a round as a chain of delayed calls. PlayGame picks the level row and draws the note
 * lengths, then PlayMusic drums one note per call and records its side. The last note enables the
 * tap reader, which answers through Acierto or Error. Those close the taps and schedule either a
 * new pattern or a replay of the recorded one.
 */
#include "minigames/punchpow/RithmController.h"

#include <algorithm>

#include "minigames/punchpow/PunchPowRules.h"
#include "minigames/punchpow/PunchScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace bix {

void RithmController::InitGame() {
    nivel = 0;
    seguidos = 0;
    L_Partitrura.clear();
    L_DrumPattern.clear();
    replay_times = 3;
    PlayGame();
}

void RithmController::PlayGame() {
    if (_kick) _kick->Reset();
    contadorReplay = 0;
    if (L_niveles.empty()) {
        LogError("RithmController: no drummer levels");
        return;
    }
    // The clamp keeps the index valid even if nivel lies outside the table.
    const DrummerLevel& row =
        L_niveles[static_cast<size_t>(std::clamp(nivel, 0, static_cast<int>(L_niveles.size()) - 1))];
    if (_kick) _kick->margen = row.precision;
    BPM = row.BPM;
    GenerateTimes();
    L_Partitrura.clear();
    // A pattern always has a note to tap.
    for (int i = 0; i < std::max(1, row.maxNotes); ++i) L_Partitrura.push_back(PunchPowRules::DrawNote(row));
    contador = 0;
    L_DrumPattern.clear();
    PlayMusic();
}

void RithmController::GenerateTimes() {
    if (largest < 0) largest = 0;
    if (shorter > PunchPowRules::kTempos - 1) shorter = PunchPowRules::kTempos - 1;
    auto t = PunchPowRules::Tempos(BPM);
    L_tempos.assign(t.begin(), t.end());
}

// Gives 0 for a note outside the pattern or a length index outside the table, so callers need no
// check of their own.
float RithmController::NoteLength(int i) const {
    if (i < 0 || i >= notes()) return 0;
    int idx = L_Partitrura[static_cast<size_t>(i)];
    return idx >= 0 && idx < static_cast<int>(L_tempos.size()) ? L_tempos[static_cast<size_t>(idx)] : 0;
}

void RithmController::Sound(int drum) {
    if (!Drums) return;
    Drums->Stop();
    if (drum >= 0 && drum < static_cast<int>(L_Clips.size()) && L_Clips[static_cast<size_t>(drum)]) {
        Drums->clip = L_Clips[static_cast<size_t>(drum)];
        Drums->Play();
    }
}

void RithmController::TapsOn(bool on) {
    if (_kick) _kick->set_enabled(on);
}

void RithmController::PlayMusic() {
    status = "listen";
    // With no clips loaded the range is still 0 to 1, which draws drum 0.
    int drum = Random::Range(0, std::max<int>(1, static_cast<int>(L_Clips.size())));
    instrument = drum;
    L_DrumPattern.push_back(drum);
    Sound(drum);
    // With three notes, calls at contador 0 and 1 schedule the next one and the third hands over.
    // The last note's own length is never waited for.
    if (contador < notes() - 1) {
        // The length must be read before contador moves on, or the pause would belong to the next
        // note.
        Invoke("PlayMusic", NoteLength(contador));
        contador += 1;
    } else {
        TapsOn(true);
        status = "play";
    }
}

void RithmController::ReplayGame() {
    status = "listen";
    if (_kick) _kick->Reset();
    if (contadorReplay >= static_cast<int>(L_DrumPattern.size())) {
        // Nothing recorded to replay: a fresh pattern instead.
        PlayGame();
        return;
    }
    // Sides and lengths come from the stored pattern, so the player hears the same rhythm again.
    int drum = L_DrumPattern[static_cast<size_t>(contadorReplay)];
    Sound(drum);
    instrument = drum;
    if (contadorReplay < static_cast<int>(L_DrumPattern.size()) - 1) {
        Invoke("ReplayGame", NoteLength(contadorReplay));
        contadorReplay += 1;
    } else {
        TapsOn(true);
        status = "play";
    }
}

void RithmController::Acierto() {
    TapsOn(false);
    // Drops calls still pending, so an old chain cannot run beside the one scheduled below.
    CancelInvoke();
    PunchPowRules::Ladder l =
        PunchPowRules::AfterSuccess({nivel, seguidos}, static_cast<int>(L_niveles.size()));
    nivel = l.nivel;
    seguidos = l.seguidos;
    replay_times = 3;
    Invoke("PlayGame", 3);
    status = "hit";
}

void RithmController::Error() {
    TapsOn(false);
    CancelInvoke();
    contadorReplay = 0;
    if (_kick) _kick->Reset();
    replay_times -= 1;
    // From 3 tries, the first two misses leave 2 and 1 and replay the pattern after 2 s; the third
    // reaches 0 and brings a new pattern after 3 s at the same level.
    if (replay_times <= 0) {
        Invoke("PlayGame", 3);
        replay_times = 3;
    } else {
        Invoke("ReplayGame", 2);
    }
    status = "error";
}

const MethodTable& RithmController::Methods() const {
    static const MethodTable table = MethodTable::Of<RithmController>({
        {"InitGame", &RithmController::InitGame},
        {"PlayGame", &RithmController::PlayGame},
        {"PlayMusic", &RithmController::PlayMusic},
        {"ReplayGame", &RithmController::ReplayGame},
    });
    return table;
}

}  // namespace bix
