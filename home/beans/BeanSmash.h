#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Sprite;
class TweenPosition;
class TweenScale;

// The smash screen of a ripe bean: five taps crack and break the pot (the cracks show after taps 1
// and 3), each with dust, a shake and a sound; the fifth opens the prize pop-up (BeanPrize). It holds
// the modal lock until the prize pop-up closes.
class BeanSmash : public Component {
public:
    static constexpr const char* kPrefab = "Beans/Smash";
    Ref<Sprite> bean_renderer;
    Ref<GameObject> pot, cracks1, cracks2, halves, hint;
    std::vector<Ref<TweenPosition>> dust;  // puffs, started in turn
    std::vector<Ref<TweenPosition>> shards;
    Ref<TweenScale> squash;
    int smashes = 1;
    bool stop = false;

    static bool Open();  // the smash screen in the pop-up layer; false when it cannot show
    void TouchPot();
    void PopUp();

    void Start() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
