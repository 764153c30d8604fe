/*
 * Sets the source to its recorded volume or to zero by the saved SFX setting, which counts as on
 * when absent.
 */
#include "core/ui/CheckAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"

namespace bix {

const MethodTable& CheckAudio::Methods() const {
    static const auto table = MethodTable::Of<CheckAudio>({{"Check", &CheckAudio::Check}});
    return table;
}

void CheckAudio::Start() {
    if (auto* s = GetComponent<AudioSource>()) defaultVolume = s->volume;
}

void CheckAudio::OnEnable() {
    Invoke("Check", 3);
}

void CheckAudio::Check() {
    if (auto* s = GetComponent<AudioSource>()) s->volume = Prefs::GetInt("SFX", 1) > 0 ? defaultVolume : 0;
    // Each check schedules the next, so a changed setting is picked up within about 3 s.
    Invoke("Check", 3);
}

}  // namespace bix
