#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Sprite;

// The settings toggle for vibration: stores 1 or 0, tells the profile, and buzzes once when turned on.
class VibrationBtn : public Component {
public:
    Ref<Sprite> btn;
    std::string green = "UI/Settings/toggle_on.svg", red = "UI/Settings/toggle_off.svg";
    int on = 1;
    std::string term;

    void CLICK();
    void Start() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
