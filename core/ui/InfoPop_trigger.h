#pragma once
#include <string>

#include "platform/core/Component.h"

namespace bix {

// An information button: opens the tooltip with its sentence, pointing at itself. In the menu scene
// the experience button opens the experience panel instead.
class InfoPop_trigger : public Component {
public:
    std::string text_idx;
    float pin_percentage = 0.5f;
    std::string trigger = "PRESS";
    bool upside_down = false;

    void TRIGGER();
    void OnPointerClick(const PointerEvent&) override { TRIGGER(); }
    const MethodTable& Methods() const override;
};

}  // namespace bix
