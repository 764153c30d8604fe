/*
 * Passes a digit key's press to its sKeyPad and writes its number on its labels.
 */
#include "minigames/keypads/sKeyPad_button.h"

#include "game/gameplay/GameServices.h"
#include "minigames/keypads/sKeyPad.h"
#include "platform/render/Label.h"

namespace bix {

void sKeyPad_button::Start() {
    // The clear key keeps the text its labels already have, since "-1" would make no sense on it.
    if (no < 0) return;
    if (text) text->set_text(std::to_string(no));
    if (shadow_text) shadow_text->set_text(std::to_string(no));
}

void sKeyPad_button::Pressed() {
    GameServices::PlayEffect(0);
    if (KeyPadControl) KeyPadControl->Press(no);
}

void sKeyPad_button::Reset() {
    // Clears the whole input whatever number this key carries.
    if (KeyPadControl) KeyPadControl->Reset();
}

const MethodTable& sKeyPad_button::Methods() const {
    static const MethodTable table = MethodTable::Of<sKeyPad_button>({
        {"Pressed", &sKeyPad_button::Pressed},
        {"Reset", &sKeyPad_button::Reset},
    });
    return table;
}

}  // namespace bix
