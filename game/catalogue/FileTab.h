/*
 * Declares a tab component whose pointer click runs the same Select that callers can reach by name
 * through the method table. There is no separate group object: each tab reaches its siblings
 * through its own other_tabs.
 */
#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class GameFile;
class GameObject;
class Label;
class Sprite;

// A tab that shows its own page and hides its siblings' (1 benefits, 2 ranking).
class FileTab : public Component {
public:
    Ref<GameFile> gf;
    int tab_id = 0;
    Ref<GameObject> my_tab;
    // Select turns off just the tabs listed here, so a sibling left out keeps its page showing.
    std::vector<Ref<FileTab>> other_tabs;
    Ref<Sprite> tab_svg;
    Ref<Label> tab_labl;
    Color activ_svg_color = Color::white(), activ_label_color = Color::white();
    Color deactiv_svg_color = Color::white(), deactiv_label_color = Color::white();
    Ref<Animator> bump_anim;

    void Select();
    void Deselect();
    void OnPointerClick(const PointerEvent&) override { Select(); }
    const MethodTable& Methods() const override;
};

}  // namespace bix
