#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// The locked-level panel: shows the level a game needs and keeps the games list under it from taps.
// Like the other notices it sounds as it opens and as its OK or close button puts it away.
class PopNoLevel : public Component {
public:
    Ref<Label> txt_nivel;

    void SetNivel(int nivel);
    void CloseThePop();
    void OnEnable() override;
    void OnDisable() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
