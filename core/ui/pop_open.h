#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// A button that opens one of the fixed panels, hiding some objects until it closes.
class pop_open : public Component {
public:
    int pop_no = 0;
    std::vector<Ref<GameObject>> objs_to_hide;
    int size = 2;

    void POP();
    void OnPointerClick(const PointerEvent&) override { POP(); }
    const MethodTable& Methods() const override;
};

}  // namespace bix
