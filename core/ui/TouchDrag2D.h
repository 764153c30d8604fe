#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

// The shared table of held touches: two TouchDrag2D objects that use it never take the same finger.
// The first one registered wins; a later one removes itself.
class TouchDrag2D_manager : public Component {
public:
    static constexpr int kTouches = 13;  // touch indices 0 to 12
    static inline Ref<TouchDrag2D_manager> _manager;
    std::vector<bool> touch_states;

    // Whether index i is held; indices outside the table read as held, so they are never taken.
    bool Held(int i) const;
    void Set(int i, bool held);

    void Awake() override;
    void OnDestroy() override;
};

// Drags its object with a finger, several objects with several fingers at once. World points come
// through the main camera.
class TouchDrag2D : public Component {
public:
    bool blockY = false;
    bool blockX = false;
    float Y = 0;
    float X = 0;
    bool dragEnabled = true;
    Vector2 size;  // half-extents of the grab area; (0, 0) takes the collider's bounds at start
    bool isBeingDragged = false;
    bool uses_manager = false;
    Vector3 offset;
    int touch_id = -1;

    // Whether a touch at `p` lies strictly inside the grab area around `center`.
    static bool Grabs(Vector2 center, Vector2 size, Vector2 p);

    void Start() override;
    void Update() override;

private:
    void Release();
};

}  // namespace bix
