/*
 * Forwards a press to the shared in-game bar, if one exists.
 */
#include "minigames/foodbar/Feedlark_pause.h"

#include "game/gameplay/NTimeBar.h"

namespace bix {

void Feedlark_pause::OnPointerDown(const PointerEvent&) {
    if (NTimeBar::_bar) NTimeBar::_bar->PauseUnpause();
}

}  // namespace bix
