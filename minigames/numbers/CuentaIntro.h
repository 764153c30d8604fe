#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class Label;
class NumerosFormas;
class ParticleEmitter;
class TweenScale;

// The count-in before the first board: "2", "1", then the target with its sum label.
class CuentaIntro : public Component {
public:
    Ref<GameObject> txt_suma;
    Ref<Label> txt_num;
    Ref<NumerosFormas> _Controller;
    Ref<TweenScale> twn_scale;
    Ref<ParticleEmitter> bubbles;
    std::string A_Zoom;

    void OnEnable() override;

private:
    Routine Count();
    void Zoom(float to, const char* text);
};

}  // namespace bix
