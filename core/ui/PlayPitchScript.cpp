/*
 * Draws a new pitch between min and max before each play, does nothing without a source, and lists
 * Shot for calls by name.
 */
#include "core/ui/PlayPitchScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

namespace bix {

const MethodTable& PlayPitchScript::Methods() const {
    static const auto table = MethodTable::Of<PlayPitchScript>({{"Shot", &PlayPitchScript::Shot}});
    return table;
}

void PlayPitchScript::Shot() {
    AudioSource* s = fuente.get();
    if (!s) return;
    s->set_pitch(Random::Range(min, max));
    s->Play();
}

}  // namespace bix
