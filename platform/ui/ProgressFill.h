#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bix {

class Sprite;

// A bar that shows a value from 0 to 1 by filling its sprite from the left (or bottom when vertical).
class ProgressFill : public Component {
public:
    Ref<Sprite> fill;  // the sprite on this object unless set
    bool vertical = false;
    Event<float> onChange;

    float value() const { return value_; }
    void set_value(float v);
    void Awake() override;

private:
    void Apply();
    float value_ = 1;
};

}  // namespace bix
