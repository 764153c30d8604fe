#pragma once

namespace bix {

class Transform;
class pop_no_vidas;

// What the no-lives pop-up shows, on whatever frame holds it: the game scenes' own pop-up and the
// menu's first fixed panel.
class NoLivesContent {
public:
    // The title, heart, countdown and shop button under `panel`, drawn from `order` up; the returned
    // component sits on `panel` (its parent is what the pop-up shows and hides).
    static pop_no_vidas& Build(Transform& panel, int order);
};

}  // namespace bix
