/*
 * Gives a tab its active or resting look by changing its sprite's order, colour, height and
 * vertical position, and its label's colour. A click activates this tab and calls Unclick on the
 * others in its list, so each tab needs the rest of its group there.
 */
#include "game/catalogue/Tab_button.h"

#include "core/ui/MenuFeedback.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

const MethodTable& Tab_button::Methods() const {
    static const auto table = MethodTable::Of<Tab_button>(
        {{"ClickOnTab", &Tab_button::ClickOnTab}, {"Unclick", &Tab_button::Unclick}});
    return table;
}

void Tab_button::ClickOnTab() {
    MenuFeedback::Effect(5);
    if (Sprite* s = svg.get()) {
        s->sortingOrder = sort_activ;
        s->color = color_activ;
        Vector3& p = s->transform().localPosition;
        p = Vector3(p.x, y_activ, 0);
        s->size.y = height_activ;
    }
    if (label) label->color = Color::white();
    // The list may include this tab itself; skipping it keeps the active look just set.
    for (auto& t : other)
        if (Tab_button* b = t.get(); b && b != this) b->Unclick();
    if (pop_bop) pop_bop->SetTrigger("BOOP");
}

void Tab_button::Unclick() {
    if (Sprite* s = svg.get()) {
        s->sortingOrder = sort_unactiv;
        s->color = color_unactiv;
        Vector3& p = s->transform().localPosition;
        // Keeps x, so the tab stays in its column, and sets z to 0.
        p = Vector3(p.x, y_unactiv, 0);
        s->size.y = height_unactiv;
    }
    if (label) label->color = label_unactiv;
}

}  // namespace bix
