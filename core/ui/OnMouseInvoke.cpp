/*
 * Queues the named method on press, without waiting for release; the sound plays even when no
 * script or method is set.
 */
#include "core/ui/OnMouseInvoke.h"

#include "core/ui/AudioController.h"

namespace bix {

void OnMouseInvoke::OnPointerDown(const PointerEvent&) {
    if (script && !method.empty()) script->Invoke(method, time);
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(0);
}

}  // namespace bix
