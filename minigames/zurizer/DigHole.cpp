/*
 * Runs one hole from tap to result: the tap locks it and plays the question mark, and REVEAL half
 * a second later scores a hit or a miss from the error flag. A hit reports to Zurizer, which looks
 * for eggs left; a miss reopens the hole through Reclickable.
 */
#include "minigames/zurizer/DigHole.h"

#include "game/gameplay/GameServices.h"
#include "minigames/zurizer/Zurizer.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"

namespace bix {

void DigHole::Trigger(const char* name, const char* reset) {
    auto* a = gameObject().GetComponent<Animator>();
    if (!a) return;
    if (reset) a->ResetTrigger(reset);
    a->SetTrigger(name);
}

void DigHole::OnEnable() {
    // A hole shown again starts from its empty pose.
    if (auto* a = gameObject().GetComponent<Animator>()) a->Rebind();
}

void DigHole::Restart() {
    // Drops a pending Reclickable or REVEAL of the old board. A miss waits 1.25 s but a finished
    // board is replaced after 0.4 s, so a late Reclickable could turn a newly planted hole back
    // into a miss.
    CancelInvoke();
    gameObject().SetActive(true);
    error = true;
    revealed = false;
    interactable = true;
    symmetrical = Ref<DigHole>();
    Trigger("IDLE");
}

void DigHole::Reclickable() {
    error = true;
    revealed = false;
    interactable = true;
}

void DigHole::SetFlag() {
    interactable = false;
    error = true;
    // Restart has just set IDLE on this hole, so that trigger is withdrawn before FLAG is set.
    Trigger("FLAG", "IDLE");
}

void DigHole::SetEgg(const std::string& drawing, const std::string& second) {
    if (egg) egg->set_path(drawing);
    if (egg2) egg2->set_path(second);
}

void DigHole::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    interactable = false;
    if (Zurizer::_egg) GameServices::PlayClip(Zurizer::_egg->flip);
    Trigger("QMARK");
    Invoke("REVEAL", 0.5f);
}

void DigHole::REVEAL() {
    // Set before CheckNext runs, which would otherwise still count this egg as hidden.
    revealed = true;
    Zurizer* z = Zurizer::_egg.get();
    if (error) {
        Trigger("MISS");
        if (z) {
            z->Error();
            GameServices::PlayClip(z->snd_error);
        }
        Invoke("Reclickable", 1.25f);  // the hole can be dug again, and misses again
        return;
    }
    if (z) GameServices::PlayClip(Random::Range(0, 100) > 50 ? z->snd_acierto : z->snd_acierto2);
    Trigger("HIT");
    if (symmetrical) symmetrical->Trigger("HIT");
    if (z) {
        z->Acierto();
        z->CheckNext();
    }
}

const MethodTable& DigHole::Methods() const {
    static const MethodTable table = MethodTable::Of<DigHole>({
        {"REVEAL", &DigHole::REVEAL},
        {"Reclickable", &DigHole::Reclickable},
        {"Restart", &DigHole::Restart},
    });
    return table;
}

}  // namespace bix
