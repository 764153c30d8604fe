#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

// A tap calls a method by name on a component, on the next frame.
class ClickExecute : public Component {
public:
    Ref<Component> script;
    std::string method;
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bix
