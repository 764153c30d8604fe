/*
 * Queues the named method with zero delay, if both fields are set.
 */
#include "core/ui/ClickExecute.h"

namespace bix {

void ClickExecute::OnPointerDown(const PointerEvent&) {
    if (script && !method.empty()) script->Invoke(method, 0);
}

}  // namespace bix
