#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Sprite;

// A light rig: the player's colours and hair (or hat) on a drawing of the mascot, nothing else.
class BixAvatar_Colors : public Component {
public:
    std::vector<Ref<Sprite>> base_color, patch_right_color, patch_left_color;
    Ref<Sprite> mouth, hair;
    float darken = 0.82f;

    void Start() override;
    void Paint();  // from the profile's slots
};

}  // namespace bix
