/*
 * Moves a drawable's alpha by rate per second toward max_fade or min_fade, with fade_in taking
 * precedence when both flags are set. With loop, reaching a limit swaps the flags.
 */
#include "core/ui/SVG_Fade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Drawable.h"

namespace bix {

void SVG_Fade::Update() {
    auto* d = GetComponent<Drawable>();
    if (!d) return;
    float a = d->alpha();
    float dt = Time::deltaTime();
    if (fade_in) {
        if (a < max_fade) {
            a += rate * dt;
        } else if (loop) {
            fade_in = false;
            fade_out = true;
        }
    } else if (fade_out) {
        if (a > min_fade) {
            a -= rate * dt;
        } else if (deactivate_on_fade_out) {
            // Ready to fade in again from the top when it is shown next.
            a = max_fade;
            d->set_alpha(a);
            // Checked before loop, so a drawing set to deactivate ends here instead of fading in
            // again.
            gameObject().SetActive(false);
            return;
        } else if (loop) {
            fade_out = false;
            fade_in = true;
        }
    }
    d->set_alpha(a);
}

}  // namespace bix
