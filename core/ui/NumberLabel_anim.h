#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// A counter that rolls to its target in a fixed time, as the zanuis balance does when coins land.
class NumberLabel_anim : public Component {
public:
    int target = 0;
    float time = 1;  // seconds a roll takes
    float current = 0;
    float speed = 0;  // units per second
    bool animate = false;
    Ref<Label> tmp;

    void GoAnimate();
    // current rounded half to even, with thousands separators: "," in English, "." otherwise.
    static std::string Text(double value, std::string_view language);

    void Start() override;
    void Update() override;

private:
    void Write();
};

}  // namespace bix
