#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;

// The on-screen digit keypad: keys append digits to the input, up to nine.
class sKeyPad : public Component {
public:
    static constexpr size_t kMaxDigits = 9;

    std::string input;
    Ref<Label> input_text;
    Ref<GameObject> row1, row2;
    bool generate_keypad = false;
    float key_spacing = 200;  // UI pixels between generated keys

    void Press(int no);  // a digit 0-9, or a negative number for the clear key
    void Reset() { input.clear(); }

    void Start() override;
    void Update() override;
};

}  // namespace bix
