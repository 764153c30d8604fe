#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class Label;
class Sprite;

// A raised tab: the active one stands taller, in its colour, over its siblings.
class Tab_button : public Component {
public:
    Ref<Sprite> svg;
    Ref<Label> label;
    Color color_activ = Color::white();
    Color color_unactiv = Color::white();
    Color label_unactiv = Color::white();
    int sort_activ = 0;
    int sort_unactiv = 0;
    std::vector<Ref<Tab_button>> other;
    Ref<Animator> pop_bop;
    // Where the shape stands and how tall it is, active and not (fitted to the tab drawing).
    float y_activ = 10, y_unactiv = 0;
    float height_activ = 120, height_unactiv = 100;

    void ClickOnTab();
    void Unclick();
    const MethodTable& Methods() const override;
};

}  // namespace bix
