#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// The locked-level panel: shows the level a game needs and keeps the games list under it from taps.
class PopNoLevel : public Component {
public:
    Ref<Label> txt_nivel;

    void SetNivel(int nivel);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bix
