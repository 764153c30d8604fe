#include "game/gameplay/Reload.h"

#include "game/gameplay/GameLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace bix {

void Reload::OnPointerDown(const PointerEvent&) {
    // The loader's own static is set only once it has started, so look for it among the inactive.
    GameLoader* loader =
        GameLoader::_gl ? GameLoader::_gl.get() : World::Get().FindObjectOfType<GameLoader>(true);
    if (loader) loader->gameObject().SetActive(true);
}

}  // namespace bix
