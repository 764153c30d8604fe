#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class AudioSource;
class RithmController;

// Reads the player's punches: a touch on the left or right half of the ring (or Space and Up), and
// times each one against the interval the clown drummed.
class PunchScript : public Component {
public:
    Ref<RithmController> _Controller;
    int contador = 0;  // taps made in this try
    Ref<AudioSource> Drums;
    float margen = 0.3f;           // the drummer level's precision
    float margenMultiplicado = 0;  // the tolerance in seconds of the last tap
    float tempo = 0;               // seconds since the last tap
    bool activate = false;         // timing started
    Ref<Animator> anim, BixBoxer, ClownBoxer;

    void LeftPunch() { Punch(0); }
    void RightPunch() { Punch(1); }
    void Reset();

    void Update() override;
    const MethodTable& Methods() const override;

private:
    void Punch(int drum);
};

}  // namespace bix
