/*
 * Fills the opened-gift pop-up from the values handed to Fill, hides the rows that have nothing to
 * show, and closes it on request.
 */
#include "home/homepage/GiftPop.h"

#include "core/ui/MenuFeedback.h"
#include "core/ui/pop.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

const MethodTable& GiftPop::Methods() const {
    static const auto table = MethodTable::Of<GiftPop>({{"CloseThePop", &GiftPop::CloseThePop}});
    return table;
}

// Whole units, rounded down: 5400 gives 90 minutes, h = 1 and m = 30, so "1 h 30 min"; 119 gives
// "1 min"; 7200 gives "2 h".
std::string GiftPop::ShieldText(int seconds) {
    if (seconds < 60) return std::to_string(seconds) + " s";
    const int minutes = seconds / 60, h = minutes / 60, m = minutes % 60;
    if (h == 0) return std::to_string(m) + " min";
    return m == 0 ? std::to_string(h) + " h" : std::to_string(h) + " h " + std::to_string(m) + " min";
}

// The labels are written even for hidden rows, but the art path is left alone when itemArt is
// empty, so the sprite is not given an empty path.
void GiftPop::Fill(const std::string& itemArt, int zanuis, int escudos) {
    if (GameObject* row = item_row.get()) row->SetActive(!itemArt.empty());
    if (Sprite* art = item_art.get(); art && !itemArt.empty()) art->set_path(itemArt);
    if (GameObject* row = zanuis_row.get()) row->SetActive(zanuis > 0);
    if (Label* l = zanuis_label.get()) l->set_text("+" + std::to_string(zanuis));
    if (GameObject* row = shield_row.get()) row->SetActive(escudos > 0);
    if (Label* l = shield_label.get()) l->set_text("+" + ShieldText(escudos));
}

void GiftPop::CloseThePop() {
    MenuFeedback::Effect(9);
    if (pop::_pop) pop::_pop->ClosePop();
}

}  // namespace bix
