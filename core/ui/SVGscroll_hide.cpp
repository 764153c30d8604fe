/*
 * Compares the object's world height with y; activ remembers what was last applied, so the
 * drawings are switched only when it flips.
 */
#include "core/ui/SVGscroll_hide.h"

#include "platform/core/GameObject.h"
#include "platform/render/Drawable.h"

namespace bix {

void SVGscroll_hide::Update() {
    float h = transform().position().y;
    if (h >= y && activ) {
        for (auto& s : SVGs)
            if (s) s->set_enabled(false);
        activ = false;
    } else if (h <= y && !activ) {
        for (auto& s : SVGs)
            if (s) s->set_enabled(true);
        activ = true;
    }
}

}  // namespace bix
