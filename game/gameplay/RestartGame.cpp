/*
 * Checks a stored flag once at Start, clears it so the skip happens a single time, and then
 * removes itself either way.
 */
#include "game/gameplay/RestartGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"

namespace bix {

void RestartGame::Start() {
    if (Prefs::GetInt("RestartGame") > 0) {
        if (Intro) Destroy(*Intro);
        if (Tuto) Destroy(*Tuto);
        if (Game) Game->SetActive(true);
        Prefs::SetInt("RestartGame", 0);
    }
    Destroy(*this);
}

}  // namespace bix
