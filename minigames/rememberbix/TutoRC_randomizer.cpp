/*
 * Redresses the slides' cards in a loop, one card per call: Start makes the first call, and
 * Redress then schedules itself by name through Invoke, which is why it is in the method table.
 */
#include "minigames/rememberbix/TutoRC_randomizer.h"

#include "minigames/rememberbix/PhotoBix.h"
#include "minigames/rememberbix/RememberBixRules.h"
#include "platform/core/Random.h"

namespace bix {

void TutoRC_randomizer::Start() {
    Redress();
}

void TutoRC_randomizer::Redress() {
    // Without cards or colours nothing more is scheduled, so the loop ends here.
    if (bixs.empty() || bix_body_colors.empty()) return;
    if (i >= static_cast<int>(bixs.size())) i = 0;
    if (PhotoBix* card = bixs[static_cast<size_t>(i)].get()) {
        const int colors = static_cast<int>(bix_body_colors.size());
        BixToRemember b;
        b.av_color_cuerpo = Random::Range(0, colors);
        b.av_pelo = bix_hat.empty() ? -1 : Random::Range(0, static_cast<int>(bix_hat.size()));
        const RememberPatches p = RememberBixRules::TutoPatches(
            Random::Range(0, 100), Random::Range(0, colors), Random::Range(0, colors));
        b.av_color_mancha1 = p.left;
        b.av_color_mancha2 = p.right;
        // Draws of 73 to 99 give an item, the same share as RememberBixRules::HeadItem.
        b.av_cabeza = !bix_face.empty() && Random::Range(0, 100) > 72
                          ? Random::Range(0, static_cast<int>(bix_face.size()))
                          : -1;
        card->colors = &bix_body_colors;
        card->hats = &bix_hat;
        card->items = &bix_face;
        card->SetPhoto(b);
        card->press = false;  // the slides' cards are pictures, not answers
    }
    ++i;
    // Four cards change 0.025 s apart, then the full row stays for 0.9 s before the next pass.
    if (i >= static_cast<int>(bixs.size())) {
        i = 0;
        Invoke("Redress", 0.9f);
    } else {
        Invoke("Redress", 0.025f);
    }
}

const MethodTable& TutoRC_randomizer::Methods() const {
    static const MethodTable table =
        MethodTable::Of<TutoRC_randomizer>({{"Redress", &TutoRC_randomizer::Redress}});
    return table;
}

}  // namespace bix
