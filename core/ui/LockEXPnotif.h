#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// The notice that a feature opens at a later level.
class LockEXPnotif : public Component {
public:
    Ref<Label> title, nivel_no, desc;

    void CloseThePop();
    void Start() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
