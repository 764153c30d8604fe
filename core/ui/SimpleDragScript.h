#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bix {

// Drags its object with the pointer. The press comes through the object's tap area (the one picking
// path every tap takes); the drag can be switched by an animation event or a button.
class SimpleDragScript : public Component {
public:
    bool blockY = false;
    bool blockX = false;
    float Y = 0;
    float X = 0;
    bool dragEnabled = true;
    bool isDragging = false;
    Vector3 offset;  // pointer point minus position at the press

    void SetDragEnabled(int val) { dragEnabled = val > 0; }  // an int, so timeline events can call it

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    const MethodTable& Methods() const override;
};

// Pins an object with a 2D body to where it started, whatever pushes it.
class KinematicWorkaround : public Component {
public:
    Vector3 pos;
    void Start() override;
    void Update() override;
};

}  // namespace bix
