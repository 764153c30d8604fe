#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// A button's way to flip an object on and off.
class ActivDeactiv : public Component {
public:
    Ref<GameObject> Gameobject;
    void CLICK();
    const MethodTable& Methods() const override;
};

}  // namespace bix
