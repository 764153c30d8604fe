#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class sKeyPad;
class Label;

// One key of the digit keypad; a negative number makes it the clear key.
class sKeyPad_button : public Component {
public:
    int no = 0;
    Ref<sKeyPad> KeyPadControl;
    Ref<Label> text, shadow_text;

    void Pressed();
    void Reset();
    std::string label() const { return no < 0 ? "C" : std::to_string(no); }

    void Start() override;  // writes the key's digit into its texts
    const MethodTable& Methods() const override;
};

}  // namespace bix
