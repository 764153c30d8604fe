#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;

// Three trigger slots driven by flags that animation curves raise: each rising edge fires once.
class AnimAnimator : public Component {
public:
    std::string TRIG1, TRIG2, TRIG3;
    bool goTrig1 = false, goTrig2 = false, goTrig3 = false;
    bool boTrig1 = false, boTrig2 = false, boTrig3 = false;
    Ref<Animator> anim;
    void Update() override;
};

}  // namespace bix
