/*
 * Compares the tutorial flag with `state` once, at start; no profile counts as outside.
 */
#include "home/menu/AvoidOnTuto.h"

#include "core/profile/Bix.h"
#include "platform/core/GameObject.h"

namespace bix {

void AvoidOnTuto::Start() {
    const bool tuto = Bix::_bix && Bix::_bix->tuto;
    if (tuto != state) gameObject().SetActive(false);
}

}  // namespace bix
