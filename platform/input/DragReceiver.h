#pragma once
#include "platform/core/PointerEvent.h"

namespace bix {

// A component that hears the pointer of its descendants too (a scroll view dragged by a press that
// began on one of its buttons). Mixed into a Component.
class DragReceiver {
public:
    virtual ~DragReceiver() = default;
    virtual void OnChildPointerDown(const PointerEvent&) {}
    virtual void OnChildPointerDrag(const PointerEvent&, Vector2 deltaScreen) {}
    virtual void OnChildPointerUp(const PointerEvent&) {}
    // True once the pointer has moved far enough that the press is a drag, not a tap.
    virtual bool TookDrag() const { return false; }
};

}  // namespace bix
