/*
 * Picks one random path from the list at start; with no sprite or an empty list it changes
 * nothing.
 */
#include "core/ui/RandomSVG.h"

#include "platform/core/Random.h"
#include "platform/render/Sprite.h"

namespace bix {

void RandomSVG::Start() {
    if (!rend)
        if (auto* s = GetComponent<Sprite>()) rend = Ref<Sprite>(*s);
    if (!rend || svgs.empty()) return;
    rend->set_path(svgs[static_cast<size_t>(Random::Range(0, static_cast<int>(svgs.size())))]);
}

}  // namespace bix
