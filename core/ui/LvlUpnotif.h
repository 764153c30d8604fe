#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;

// The notice after a level-up: shows the new level, grants 500 zanuis once and throws the coins when
// its pop-up closes.
class LvlUpnotif : public Component {
public:
    Ref<Label> level_no;
    Ref<GameObject> lvl_generic, lvl_max4, lvl_max5;
    int zanuis_reward = 0;

    static constexpr int kReward = 500;

    void ClosePop();

    void Start() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
