#pragma once
#include <memory>
#include <string>
#include <vector>

#include "minigames/punchpow/DrummerLevel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class AudioClip;
class AudioSource;
class PunchScript;

// The clown's drumming: draws a pattern of note lengths and drums for the current drummer level, plays
// it one note per delayed call, replays it after a miss, and keeps the drummer's own ladder.
class RithmController : public Component {
public:
    float BPM = 80;
    int shorter = 4;
    int largest = 0;
    std::vector<float> L_tempos = {3, 1.5f, 0.75f, 0.375f, 0.1875f};
    std::vector<std::shared_ptr<const AudioClip>> L_Clips;  // 0 the left drum, 1 the right drum
    Ref<AudioSource> Drums;
    std::vector<int> L_Partitrura;   // note-length indices of the pattern
    std::vector<int> L_DrumPattern;  // drums of the pattern
    std::vector<DrummerLevel> L_niveles;
    int nivel = 0;
    int seguidos = 0;
    int contadorReplay = 0;
    int contador = 0;
    Ref<PunchScript> _kick;
    std::string status;  // "listen", "play", "hit" or "error"
    int instrument = -1;
    int replay_times = 3;

    void InitGame();
    void PlayGame();
    void GenerateTimes();
    void PlayMusic();
    void ReplayGame();
    void Acierto();
    void Error();

    // The length in seconds of note i of the pattern.
    float NoteLength(int i) const;
    int notes() const { return static_cast<int>(L_Partitrura.size()); }

    const MethodTable& Methods() const override;

private:
    void Sound(int drum);
    void TapsOn(bool on);
};

}  // namespace bix
