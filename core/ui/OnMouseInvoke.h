#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

// A tap calls a method by name on a component after a delay, with the tap sound.
class OnMouseInvoke : public Component {
public:
    Ref<Component> script;
    std::string method;
    float time = 0;
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bix
