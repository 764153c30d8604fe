/*
 * Collects typed digits as a string and, when generate_keypad is set, builds the keys 1-9 itself.
 * Each built key gets its number and a reference back here, and its press arrives through Press.
 * Update then shows the input on the label.
 */
#include "minigames/keypads/sKeyPad.h"

#include "minigames/keypads/sKeyPad_button.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"

namespace bix {

void sKeyPad::Start() {
    if (!generate_keypad) return;
    // Keys 1-4 on the first row and 5-9 on the second, each row centred on its parent.
    for (int d = 1; d <= 9; ++d) {
        bool first = d <= 4;
        Ref<GameObject>& row = first ? row1 : row2;
        Transform* parent = row ? &row->transform() : &transform();
        GameObject* key = Prefabs::Instantiate("Keypads/DigitKey", parent);
        if (!key) return;
        key->name = "Key" + std::to_string(d);
        int index = first ? d - 1 : d - 5, count = first ? 4 : 5;
        // With a spacing of 200, the row of four runs from -300 to 300 and the row of five from
        // -400 to 400.
        key->transform().localPosition = {(static_cast<float>(index) - (count - 1) * 0.5f) * key_spacing, 0,
                                          0};
        if (auto* b = key->GetComponent<sKeyPad_button>()) {
            b->no = d;
            b->KeyPadControl = Ref<sKeyPad>(this);
        }
    }
}

void sKeyPad::Update() {
    if (input_text) input_text->set_text(input);
}

void sKeyPad::Press(int no) {
    if (no < 0) {
        input.clear();
        return;
    }
    // The remainder keeps it to one character, so 12 would add "2"; a tenth digit is ignored.
    if (input.size() < kMaxDigits) input += static_cast<char>('0' + no % 10);
}

}  // namespace bix
