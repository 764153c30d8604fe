/*
 * Replays layer 0's current state from a random normalized time between 0 and 1, if there is an
 * animator.
 */
#include "core/ui/RandomizeAnimOffset.h"

#include "platform/anim/Animator.h"
#include "platform/core/Random.h"

namespace bix {

void RandomizeAnimOffset::Start() {
    auto* a = GetComponent<Animator>();
    if (!a) return;
    a->Play(a->GetCurrentStateInfo(0).name, 0, Random::Range(0.0f, 1.0f));
}

}  // namespace bix
