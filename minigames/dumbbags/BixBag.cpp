/*
 * Runs one bag: enabling it resets its pose and label, and a tap is handed to the running game,
 * whose answer picks the animation and sounds. The tap area doubles as the bag's state, since a
 * bag whose area is off ignores taps.
 */
#include "minigames/dumbbags/BixBag.h"

#include <string>

#include "core/ui/AudioPlayThese.h"
#include "minigames/dumbbags/DumbBags.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"

namespace bix {

void BixBag::Start() {
    if (!anim)
        if (auto* a = GetComponent<Animator>()) anim = Ref<Animator>(*a);
}

void BixBag::OnEnable() {
    // Makes sure anim has been looked up before Rebind; calling it again changes nothing once anim
    // is set.
    Start();
    // A bag comes back from its last delivery's pose: start it sitting again.
    if (anim) anim->Rebind();
    if (number_txt) number_txt->set_text(std::to_string(no));
    RandomStill();
}

void BixBag::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

void BixBag::RandomStill() {
    // The upper bound is left out, so r is 0 to 3; both 0 and 3 give STILL1, which comes up half
    // the time.
    int r = Random::Range(0, 4);
    Trigger(r == 1 ? "STILL2" : r == 2 ? "STILL3" : "STILL1");
}

void BixBag::SetCollider(bool on) {
    if (box) box->set_enabled(on);
}

bool BixBag::colliderOn() const {
    return box && box->enabled();
}

void BixBag::Tap() {
    if (!colliderOn() || !DumbBags::_point) return;
    if (DumbBags::_point->INPUT(no)) {
        // A bag answered rightly takes no second tap; StandUp opens it again in a later delivery.
        SetCollider(false);
        Trigger("HIT");
        if (audio_open) audio_open->PlayRandomVolume(0.62f);
    } else {
        RandomStill();
        if (audio_squeak) audio_squeak->PlayRandomVolume(0.9f);
        if (audio_open) audio_open->PlayRandomVolume(0.5f);
        Trigger("ERROR");
    }
}

const MethodTable& BixBag::Methods() const {
    static const MethodTable table = MethodTable::Of<BixBag>({{"RandomStill", &BixBag::RandomStill}});
    return table;
}

}  // namespace bix
