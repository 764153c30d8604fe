#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// Keeps an object over a target on screen: the world point under the target's screen point, minus the
// offset it had when it started.
class W2UI : public Component {
public:
    Ref<GameObject> target;
    bool debugear = false, once = false, track = true;
    Vector3 offset, UIObjectPos;
    bool mover = false;

    void Start() override;
    void Update() override;

private:
    Vector3 Under() const;
};

}  // namespace bix
