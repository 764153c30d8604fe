#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;

// The badge with the number of achievements ready to collect; recounts every second while shown.
class LogrosCount : public Component {
public:
    Ref<Label> noText;
    Ref<GameObject> notif_but;
    int no = 0;

    void CheckLogroCount();
    void OnEnable() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
