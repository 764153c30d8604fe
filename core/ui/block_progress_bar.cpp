/*
 * Scales the fill by progress over goal and writes both numbers as text.
 */
#include "core/ui/block_progress_bar.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Label.h"

namespace bix {

void block_progress_bar::Set(int progress, int goal) {
    if (GameObject* f = fill.get()) {
        float x = max_scale * static_cast<float>(progress) / static_cast<float>(goal);
        // 0 of 0 is an empty bar rather than a broken scale.
        if (std::isnan(x)) x = 0;
        // Caps overshoot: with max_scale 2, 15 of 10 gives 3 and is cut to 2. A positive progress
        // over a zero goal gives infinity and also shows full.
        if (std::fabs(x) > std::fabs(max_scale)) x = max_scale;
        Vector3& s = f->transform().localScale;
        s = Vector3(x, s.y, 1);
    }
    if (Label* l = label.get()) l->set_text(std::to_string(progress) + " / " + std::to_string(goal));
}

}  // namespace bix
