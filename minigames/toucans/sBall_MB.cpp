/*
 * Sets the Light trigger on the Animator of a Respawn-tagged collider the ball enters; without an
 * Animator nothing happens.
 */
#include "minigames/toucans/sBall_MB.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace bix {

void sBall_MB::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Respawn")) return;
    if (auto* a = other.gameObject().GetComponent<Animator>()) a->SetTrigger("Light");
}

}  // namespace bix
