/*
 * Handles the choice of an emotion: a tap stores the button's id in the controller, where stickers
 * compare it with their own emotion, and swaps the button images.
 */
#include "minigames/emotionstickers/EmotionActBtn.h"

#include "game/gameplay/GameServices.h"
#include "minigames/emotionstickers/EmotionStickers.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"

namespace bix {

void EmotionActBtn::Tap() {
    if (!ctrl || Time::timeScale() <= 0) return;  // a paused game takes no choice
    // Clears all the buttons first, this one included, so Turn_on has to come after it or the
    // chosen button would end up looking idle.
    ctrl->turn_off_btns();
    ctrl->emotion_equip = id;
    Turn_on();
    if (press) press->Restart();
    GameServices::PlayClip(select_sound, 0.8f);
}

void EmotionActBtn::Turn_on() {
    on_ = true;
    if (btn_svg) btn_svg->set_path(on);
}

void EmotionActBtn::Turn_off() {
    on_ = false;
    if (btn_svg) btn_svg->set_path(off);
}

const MethodTable& EmotionActBtn::Methods() const {
    static const MethodTable table = MethodTable::Of<EmotionActBtn>({
        {"Tap", &EmotionActBtn::Tap},
        {"Turn_off", &EmotionActBtn::Turn_off},
    });
    return table;
}

}  // namespace bix
