#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class TweenPosition;

// The introduction slides: Next moves the strip one slide on; past the last one the slides leave and
// the landing panel comes in with its entries (play, sign up, log in).
class ScrollBGcolorizer : public Component {
public:
    Ref<TweenPosition> my_tween;  // the strip of slides
    Ref<GameObject> landing;
    Ref<GameObject> next_btn;
    std::vector<Ref<GameObject>> dots;  // the page marks
    Ref<GameObject> dotRow;             // all of them, hidden with the slides
    int count = 3;
    float slideWidth = 1080;
    int c = 0;  // the current slide

    void Start() override;
    void Next();
    void SkipOnBoard();
    void SlidesOut();
    void SlidesReturn();
    const MethodTable& Methods() const override;

private:
    void MoveStrip();
};

}  // namespace bix
