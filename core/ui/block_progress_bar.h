#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;

// A small progress-over-goal bar: a fill scaled along x and "progress / goal".
class block_progress_bar : public Component {
public:
    Ref<Label> label;
    Ref<GameObject> fill;
    float max_scale = 1;

    void Set(int progress, int goal);
};

}  // namespace bix
