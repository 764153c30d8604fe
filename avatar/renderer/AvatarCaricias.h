#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bix {

// Petting: a finger stroking the mascot plays its petting animation; lifting every finger ends it and
// the idle loop picks up five seconds later. Sits on the rig's object.
class AvatarCaricias : public Component {
public:
    int i = 0;  // the touch being examined
    Vector3 v;  // the last touch point, in the rig's space

    void Update() override;

    // The strokable area around the rig's feet, for a rig of the reference height: 0.2 to the left of
    // the feet, from 0.05 below them to 0.4 above; it grows and shrinks with the rig.
    static bool Strokes(Vector3 rigPosition, float rigHeight, Vector3 touch);
    static constexpr float kReferenceHeight = 0.45f;  // world units
    static constexpr float kResumeIdle = 5;
};

}  // namespace bix
