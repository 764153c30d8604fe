/*
 * Picks a source by the index it is given; an index outside the list or an empty entry plays
 * nothing.
 */
#include "core/ui/ShotAudioAnimScript.h"

#include "platform/audio/AudioSource.h"

namespace bix {

const MethodTable& ShotAudioAnimScript::Methods() const {
    static const auto table = MethodTable::Of<ShotAudioAnimScript>({{"Shot", &ShotAudioAnimScript::Shot}});
    return table;
}

void ShotAudioAnimScript::Shot(int index) {
    if (index < 0 || index >= static_cast<int>(L_Fuentes.size())) return;
    if (AudioSource* s = L_Fuentes[index].get()) s->Play();
}

}  // namespace bix
