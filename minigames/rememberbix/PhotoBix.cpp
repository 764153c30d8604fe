/*
 * Dresses one photo as a given character and passes the player's tap on it to the running game.
 * SetPhoto stores the character, recolours and swaps the sprites and arms the photo; Tap then
 * sends that stored character to RememberBix and animates the answer.
 */
#include "minigames/rememberbix/PhotoBix.h"

#include "minigames/rememberbix/RememberBix.h"
#include "minigames/rememberbix/RememberBixRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {
// Returns null for a missing list or an index outside it, so a colour of -1 means none. The
// pointer is into the list itself.
const Color* Pick(const std::vector<Color>* list, int i) {
    if (!list || i < 0 || i >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(i)];
}
}  // namespace

void PhotoBix::SetPhoto(const BixToRemember& b) {
    bixtr = b;
    press = true;
    if (anim) anim->Rebind();
    const Color* body = Pick(colors, b.av_color_cuerpo);
    for (auto& s : body_svgs)
        if (s && body) s->color = *body;
    // A character without a patch shows none, rather than the last one's patch.
    auto patch = [&](std::vector<Ref<Sprite>>& list, int c) {
        const Color* col = Pick(colors, c);
        for (auto& s : list) {
            if (!s) continue;
            s->gameObject().SetActive(col != nullptr);
            if (col) s->color = *col;
        }
    };
    patch(left_patch_svgs, b.av_color_mancha1);
    patch(right_patch_svgs, b.av_color_mancha2);
    if (hat) {
        const bool shown = hats && b.av_pelo >= 0 && b.av_pelo < static_cast<int>(hats->size());
        hat->gameObject().SetActive(shown);
        if (shown) {
            hat->set_path((*hats)[static_cast<size_t>(b.av_pelo)]);
            const bool isHat = RememberBixRules::IsHat(b.av_pelo);
            // A hat is tinted white to keep its picture's own colours, while hair takes the body
            // colour.
            hat->color = isHat || !body ? Color::white() : *body;
            // A hat goes at +7 and hair at +1 above the photo's base order.
            hat->sortingOrder = baseOrder + (isHat ? 7 : 1);
        }
    }
    if (face) {
        const bool shown = items && b.av_cabeza >= 0 && b.av_cabeza < static_cast<int>(items->size());
        face->gameObject().SetActive(shown);
        if (shown) face->set_path((*items)[static_cast<size_t>(b.av_cabeza)]);
    }
}

void PhotoBix::Tap() {
    if (!press) return;
    // Cleared first, so a photo answers once until SetPhoto arms it again.
    press = false;
    const bool right = RememberBix::_re && RememberBix::_re->Input(bixtr);
    if (anim) anim->SetTrigger(right ? "HIT" : "ERROR");
}

}  // namespace bix
