#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;

// A deflector: it shows for a moment, fades, and turns the ball a quarter turn when the ball reaches
// it. Its facing is the sign of its x scale: plus is "/" (down turns left), minus "\".
class sBouncer : public Component {
public:
    float fade_time = 1.5f;
    Ref<Animator> anim;

    bool plus() const;
    void Fade();
    void Appear();  // a fresh facing and fade timer; also runs when it is enabled

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
