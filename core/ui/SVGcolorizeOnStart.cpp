/*
 * Makes one pick for the whole group, so its drawings match; an empty colour list leaves them as
 * they are.
 */
#include "core/ui/SVGcolorizeOnStart.h"

#include "platform/core/Random.h"
#include "platform/render/Drawable.h"

namespace bix {

void SVGcolorizeOnStart::Start() {
    if (toColors.empty()) return;
    Color c = toColors[static_cast<size_t>(Random::Range(0, static_cast<int>(toColors.size())))];
    for (auto& r : SVG_toColor)
        if (r) r->color = c;
}

}  // namespace bix
