#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class LocalizedLabel;

// The mini intro: four short steps over the top bar (experience, lives, zanuis, then the wardrobe
// with its 1000 zanuis), each revealing its item with a pointer. It starts over from its first step
// after a restart; every step gives the same result when repeated.
class MiniIntroController : public Component {
public:
    int step = 0;
    Ref<LocalizedLabel> title;
    Ref<LocalizedLabel> desc;
    Ref<GameObject> btn_Next;
    Ref<GameObject> pointer;               // the hand over the item of the step
    std::vector<Ref<GameObject>> L_Fakes;  // the items: 0 experience, 1 lives, 2 zanuis
    static constexpr int kStartZanuis = 1000;

    void OnEnable() override;
    void AddStep();
    const MethodTable& Methods() const override;

private:
    Routine NextStep();
    void Point(int item);
};

}  // namespace bix
