/*
 * Flips the linked object's own active flag; without a link, nothing happens.
 */
#include "core/ui/ClickActivate.h"

#include "platform/core/GameObject.h"

namespace bix {

void ClickActivate::OnPointerDown(const PointerEvent&) {
    if (obj) obj->SetActive(!obj->activeSelf());
}

}  // namespace bix
