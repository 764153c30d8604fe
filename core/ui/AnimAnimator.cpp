#include "core/ui/AnimAnimator.h"

#include "platform/anim/Animator.h"

namespace bix {

namespace {
void Slot(Animator* a, const std::string& trig, bool go, bool& bo) {
    if (!trig.empty() && go && !bo) {
        if (a) a->SetTrigger(trig);
        bo = true;
    }
    if (!go) bo = false;
}
}  // namespace

void AnimAnimator::Update() {
    Animator* a = anim.get();
    Slot(a, TRIG1, goTrig1, boTrig1);
    Slot(a, TRIG2, goTrig2, boTrig2);
    Slot(a, TRIG3, goTrig3, boTrig3);
}

}  // namespace bix
