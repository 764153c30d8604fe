/*
 * Builds the contents of the no-lives pop-up under a panel supplied by the caller. The
 * pop_no_vidas component goes on first, because the countdown label and the shop button are then
 * wired to it.
 */
#include "game/gameplay/NoLivesContent.h"

#include "game/gameplay/BuildKit.h"
#include "game/gameplay/pop_no_vidas.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

namespace {
// A slash marks a localization term: "Global/NoLives_Next" gets a LocalizedLabel, while "0:00"
// stays plain text.
Label& Text(Transform* parent, const char* name, const char* term, float px, Vector3 at, int order, Color c,
            bool bold = true) {
    Label& l = BuildKit::MakeLabel(parent, name, term, px, at, order, c);
    l.style = bold ? FontStyle::Bold : FontStyle::Regular;
    if (std::string(term).find('/') != std::string::npos) l.gameObject().Add<LocalizedLabel>(term);
    return l;
}
}  // namespace

pop_no_vidas& NoLivesContent::Build(Transform& panel, int order) {
    const Color ink = Color::FromHex("#2B2350");
    auto& pop = panel.gameObject().Add<pop_no_vidas>();
    Transform* p = &panel;
    Text(p, "Title", "Global/NoLives_Title", 68, {0, 220, 0}, order, ink);
    BuildKit::MakeSprite(p, "Heart", "ui/heart.svg", {150, 150}, {0, 80, 0}, order);
    Text(p, "Next", "Global/NoLives_Next", 40, {0, -30, 0}, order, ink, false);
    // Kept as a plain label so that the component can write the countdown into it.
    Label& timer = Text(p, "Timer", "0:00", 64, {0, -95, 0}, order, Color::FromHex("#FF5C8A"));
    pop.vida_timer = Ref<Label>(timer);

    Sprite& face = BuildKit::MakeSprite(p, "Shop", "ui/button.svg", {460, 132}, {0, -215, 0}, order + 1);
    // The sliced border keeps the corners in shape while the face stretches to 460 by 132.
    face.sliceBorder = 64;
    face.preserveAspect = false;
    auto& b = face.gameObject().Add<Button>();
    b.normal = Color::FromHex("#FF8A1F");
    b.pressed = b.normal * Color(0.8f, 0.8f, 0.8f, 1);
    // The click is bound by name, so pop_no_vidas has to expose "Comprar" as a callable method.
    b.AddOnClick(pop, "Comprar");
    BuildKit::MakeSprite(&face.transform(), "Icon", "ui/coin.svg", {78, 78}, {-160, 4, 0}, order + 2);
    Label& l =
        Text(&face.transform(), "Label", "Global/NoLives_Shop", 46, {30, 6, 0}, order + 2, Color::white());
    l.shadowColor = Color(0, 0, 0, 0.25f);
    l.shrinkToFit = true;
    l.maxWidth = 300;
    l.maxHeight = 70;
    return pop;
}

}  // namespace bix
