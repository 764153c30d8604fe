#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Keyboard;
class Label;

// One key of the letter keypad; an empty character or "<" makes it the delete key.
class Keyboard_button : public Component {
public:
    std::string no;
    Ref<Keyboard> KeyPadControl;
    Ref<Label> text, shadow_text;

    void Pressed();
    void Reset();

    void Start() override;  // writes the key's letter into its texts
    const MethodTable& Methods() const override;
};

}  // namespace bix
