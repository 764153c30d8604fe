/*
 * Keeps the tool buttons as a single choice: a tap writes this button's number into the running
 * game, lights the button and tells the two linked ones to go off.
 */
#include "minigames/drinkbix/DrinkTools.h"

#include "game/gameplay/GameServices.h"
#include "minigames/drinkbix/DrinkBix.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

namespace bix {

void DrinkTools::Start() {
    // Tool 0 alone acts here, so the game opens with it chosen.
    if (this_tool != 0) return;
    if (DrinkBix::_s) DrinkBix::_s->tool = 0;
    Show(true);
}

void DrinkTools::Select() {
    if (Time::timeScale() <= 0) return;  // paused
    if (DrinkBix::_s) DrinkBix::_s->tool = this_tool;
    Show(true);
    if (other1) other1->DESELECT();
    if (other2) other2->DESELECT();
    GameServices::PlayClip(tool_snd);
}

void DrinkTools::DESELECT() {
    Show(false);
}

void DrinkTools::Show(bool on) {
    // Stored before the animator check, so selected() is right even without an animator.
    on_ = on;
    if (!animator) return;
    animator->SetBool("ON", on);
    animator->SetBool("OFF", !on);
}

const MethodTable& DrinkTools::Methods() const {
    static const MethodTable table = MethodTable::Of<DrinkTools>({
        {"Select", &DrinkTools::Select},
        {"DESELECT", &DrinkTools::DESELECT},
    });
    return table;
}

}  // namespace bix
