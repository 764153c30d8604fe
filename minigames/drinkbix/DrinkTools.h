#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;

// One of the three tool buttons under the bar: small cup, big cup or carrot.
class DrinkTools : public Component {
public:
    int this_tool = 0;  // 0 small cup, 1 big cup, 2 carrot
    Ref<DrinkTools> other1, other2;
    std::string tool_snd;
    Ref<Animator> animator;

    void Select();  // a tap on the button
    void DESELECT();
    bool selected() const { return on_; }

    void Start() override;
    void OnPointerDown(const PointerEvent&) override { Select(); }
    const MethodTable& Methods() const override;

private:
    void Show(bool on);
    bool on_ = false;
};

}  // namespace bix
