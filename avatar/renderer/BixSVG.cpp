/*
 * Tints three groups of sprites, each with one colour. The setters store the colour before
 * applying it, and Start pushes the stored ones through them; empty references in a group are
 * skipped.
 */
#include "avatar/renderer/BixSVG.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {
void TintAll(std::vector<Ref<Sprite>>& list, Color c) {
    for (auto& r : list)
        if (r) r->color = c;
}
}  // namespace

void BixSVG::Start() {
    SetColor1(primary_color);
    SetColor2(secondary_color);
    SetOutlineColor(outline_color);
}

void BixSVG::SetColor1(Color c) {
    primary_color = c;
    TintAll(color1, c);
}

void BixSVG::SetColor2(Color c) {
    secondary_color = c;
    TintAll(color2, c);
}

void BixSVG::SetOutlineColor(Color c) {
    outline_color = c;
    TintAll(outline, c);
}

}  // namespace bix
