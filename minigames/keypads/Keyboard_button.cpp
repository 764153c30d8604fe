/*
 * Passes a letter key's press to its Keyboard and shows the key's character on its labels.
 */
#include "minigames/keypads/Keyboard_button.h"

#include "game/gameplay/GameServices.h"
#include "minigames/keypads/Keyboard.h"
#include "platform/render/Label.h"

namespace bix {

// The character is read once here, so it must be set before Start runs.
void Keyboard_button::Start() {
    if (text) text->set_text(no);
    if (shadow_text) shadow_text->set_text(no);
}

void Keyboard_button::Pressed() {
    GameServices::PlayEffect(0);
    if (KeyPadControl) KeyPadControl->Press(no);
}

// Empties the input directly; the label follows at the keypad's next Update.
void Keyboard_button::Reset() {
    if (KeyPadControl) KeyPadControl->input.clear();
}

const MethodTable& Keyboard_button::Methods() const {
    static const MethodTable table = MethodTable::Of<Keyboard_button>({
        {"Pressed", &Keyboard_button::Pressed},
        {"Reset", &Keyboard_button::Reset},
    });
    return table;
}

}  // namespace bix
