#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/LayoutSort.h"

namespace bix {

class Transform;

// Lays its children out in equal cells, from the object's origin rightwards and downwards, in lines of
// maxPerLine (0: one line). Reposition() lays out at once; repositionNow waits for LateUpdate.
class Grid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };
    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200, cellHeight = 200;
    int maxPerLine = 0;
    LayoutSorting sorting = LayoutSorting::ChildOrder;
    std::function<bool(Transform*, Transform*)> compare;  // for LayoutSorting::Custom
    bool hideInactive = true;
    bool centered = false;  // centre the whole block on the origin
    bool repositionNow = false;

    void Reposition();
    void Start() override { Reposition(); }
    void LateUpdate() override {
        if (repositionNow) Reposition();
    }
};

}  // namespace bix
