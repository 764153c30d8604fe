/*
 * Plays the throw and restart poses through animator triggers, with a sound for the throw when one
 * is set; enabling rebinds the animator, and a missing Animator is skipped.
 */
#include "minigames/toucans/sCannon.h"

#include "game/gameplay/GameServices.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace bix {

void sCannon::Shoot() {
    if (auto* a = gameObject().GetComponent<Animator>()) a->SetTrigger("SHOOT");
    if (!throwSound.empty()) GameServices::PlayClip(throwSound);
}

void sCannon::ReSet() {
    if (auto* a = gameObject().GetComponent<Animator>()) a->SetTrigger("Restart");
}

void sCannon::OnEnable() {
    if (auto* a = gameObject().GetComponent<Animator>()) a->Rebind();
}

}  // namespace bix
