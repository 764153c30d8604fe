/*
 * Plays the left or right drum clip on one shared source, so a new drum cuts off the one before
 * it.
 */
#include "minigames/punchpow/TutoPunchPow_sounds.h"

#include "platform/audio/AudioSource.h"

namespace bix {

void TutoPunchPow_sounds::PlayLeft() {
    Play(left);
}
void TutoPunchPow_sounds::PlayRight() {
    Play(right);
}

void TutoPunchPow_sounds::Play(const std::shared_ptr<const AudioClip>& clip) {
    // Counts before the checks, so requests count even when no sound can play.
    played_ += 1;
    if (!Audio || !clip) return;
    Audio->Stop();
    Audio->clip = clip;
    Audio->Play();
}

const MethodTable& TutoPunchPow_sounds::Methods() const {
    static const MethodTable table = MethodTable::Of<TutoPunchPow_sounds>({
        {"PlayLeft", &TutoPunchPow_sounds::PlayLeft},
        {"PlayRight", &TutoPunchPow_sounds::PlayRight},
    });
    return table;
}

}  // namespace bix
