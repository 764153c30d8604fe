/*
 * Sends one press to the tweens, the animator and the gradient, skipping whichever is absent. The
 * method table also makes Press callable by name.
 */
#include "core/ui/PlayTweenButton.h"

#include "core/ui/QuadGradient.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"

namespace bix {

void PlayTweenButton::Press() {
    for (auto& t : tween) {
        if (!t) continue;
        if (play_reverse)
            t->PlayReverse();
        else
            t->PlayForward();
    }
    if (auto* a = gameObject().GetComponent<Animator>()) a->SetTrigger("PRESS");
    // Only sets new targets; the gradient's own Update does the fading.
    if (BGcolor) BGcolor->SetTargets(colorTopLeft, colorTopRight, colorBotLeft, colorBotRight);
}

const MethodTable& PlayTweenButton::Methods() const {
    static const MethodTable table = MethodTable::Of<PlayTweenButton>({{"Press", &PlayTweenButton::Press}});
    return table;
}

}  // namespace bix
