#include "minigames/keypads/sKeyPad.h"

#include "minigames/keypads/sKeyPad_button.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace bix {

void sKeyPad::Start() {
    if (!generate_keypad) return;
    for (int d = 1; d <= 9; ++d) {
        Transform* parent = d <= 4 ? (row1 ? &row1->transform() : nullptr) : (row2 ? &row2->transform() : nullptr);
        GameObject& key = World::Get().Create("Key" + std::to_string(d), parent ? parent : &transform());
        auto& b = key.Add<sKeyPad_button>();
        b.no = d;
        b.KeyPadControl = Ref<sKeyPad>(this);
    }
}

void sKeyPad::Press(int no) {
    if (no < 0) {
        input.clear();
        return;
    }
    if (input.size() < kMaxDigits) input += static_cast<char>('0' + no % 10);
}

}  // namespace bix
