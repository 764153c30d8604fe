#pragma once
#include <string>
#include <vector>

#include "minigames/rememberbix/BixToRemember.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class Sprite;

// A photo card: dresses itself as a character and takes one tap per question.
class PhotoBix : public Component {
public:
    std::vector<Ref<Sprite>> body_svgs, left_patch_svgs, right_patch_svgs;
    Ref<Sprite> hat, face;
    Ref<Animator> anim;
    BixToRemember bixtr;
    bool press = false;
    int baseOrder = 10;  // hair goes just above the photo, behind the body; hats on top

    // The drawings and colours the card dresses from (the running game's, or the slides').
    const std::vector<Color>* colors = nullptr;
    const std::vector<std::string>* hats = nullptr;
    const std::vector<std::string>* items = nullptr;

    void SetPhoto(const BixToRemember& b);
    void Tap();
    void OnPointerDown(const PointerEvent&) override { Tap(); }
};

}  // namespace bix
