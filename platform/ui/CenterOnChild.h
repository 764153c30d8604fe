#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bix {

class ScrollView;

// On the content of a scroll view: after each drag, springs the child nearest the window's centre into
// the centre. A drag longer than nextPageThreshold moves at least one child on, so a short flick
// turns the page.
class CenterOnChild : public Component {
public:
    float springStrength = 10;
    float nextPageThreshold = 60;  // content units
    Event<GameObject&> onCenter;

    GameObject* centeredObject() const { return centered_.get(); }
    void Recenter();
    void CenterOn(Transform& child, bool instant = false);

    void Start() override { Recenter(); }

private:
    ScrollView* View() const;
    Ref<GameObject> centered_;
};

}  // namespace bix
