#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/LayoutSort.h"

namespace bix {

class Transform;

// Lays its children out in rows of `columns` (0: one row), each cell as wide as the widest child of
// its column and as tall as the tallest child of its row, measured from the children's drawings.
// The block starts at the object's origin and grows right and down.
class Table : public Component {
public:
    int columns = 1;
    Vector2 padding{0, 0};  // around every cell
    LayoutSorting sorting = LayoutSorting::ChildOrder;
    std::function<bool(Transform*, Transform*)> compare;
    bool hideInactive = true;
    bool repositionNow = false;

    void Reposition();
    Vector2 size() const { return size_; }  // of the whole block after the last layout
    void Start() override { Reposition(); }
    void LateUpdate() override {
        if (repositionNow) Reposition();
    }

    // Bounds of everything drawn under t, in t's parent's units (centre and size); false when empty.
    static bool ChildBounds(Transform& t, Vector2& center, Vector2& size);

private:
    Vector2 size_;
};

}  // namespace bix
