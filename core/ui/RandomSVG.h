#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Sprite;

// Shows one drawing drawn at random from a list when it starts.
class RandomSVG : public Component {
public:
    std::vector<std::string> svgs;
    Ref<Sprite> rend;  // its own sprite when unset
    void Start() override;
};

}  // namespace bix
