/*
 * Takes the tap on a slot and later judges the ball that arrives there. A tap moves the lifesaver
 * to the slot, reports to Control, schedules DeActivate and launches the ball at once. The arrival
 * is judged once active is off, and input, set by the tap, decides between catch and miss. Both
 * outcomes end in BixHit.
 */
#include "minigames/toucans/sPoints_MB.h"

#include "game/gameplay/GameServices.h"
#include "minigames/toucans/ToucansJungle.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace bix {

void sPoints_MB::OnEnable() {
    if (first_) {
        // The first enable alone opens the slot; later ones leave active as it was.
        first_ = false;
        anim = Ref<Animator>(gameObject().GetComponent<Animator>());
        active = true;
    }
    if (anim) anim->Rebind();  // a slot shown again starts from its first pose
}

void sPoints_MB::Update() {
    // The ring glows while it waits for the tap.
    if (anim) anim->SetBool("Open", active && clickable);
}

void sPoints_MB::OnPointerDown(const PointerEvent&) {
    if (!active || !clickable || !Control) return;
    // Cleared before anything else, so a second tap on this slot stops at the guard above.
    clickable = false;
    if (anim) anim->SetTrigger("Disappear");
    if (BixFed) {
        BixFed->transform().localPosition = transform().localPosition;
        // A lifesaver already on show is just moved, without restarting its animation.
        if (!BixFed->activeSelf()) {
            BixFed->SetActive(true);
            if (auto* a = BixFed->GetComponent<Animator>()) a->Rebind();
        }
    }
    Control->Tapped(*this);
    Control->Invoke("DeActivate", 0.25f);
    Control->LaunchBix();
    input = true;
    if (anim) anim->SetTrigger("PlaceLifesaver");
}

void sPoints_MB::OnTriggerEnter2D(Collider2D& other) {
    if (active || !other.CompareTag("Player") || !Control) return;
    GameObject& ball = other.gameObject();
    Animator* fed = BixFed ? BixFed->GetComponent<Animator>() : nullptr;
    if (input) {
        if (auto* rb = ball.GetComponent<Rigidbody2D>()) rb->set_velocity({0, 0});
        ball.transform().set_position(transform().position());
        ball.transform().localEulerAngles = {};
        ball.SetActive(false);
        if (fed) fed->SetTrigger("HIT");
        // A missing SFX setting counts as on.
        if (Prefs::GetInt("SFX", 1) > 0 && !Audio.empty()) GameServices::PlayClip(Audio);
    } else {
        if (fed) fed->SetTrigger("ERROR");
        GameServices::PlayEffect(7);  // the frame's miss sound; the ball flies on off the board
    }
    Control->BixHit(input);
}

}  // namespace bix
