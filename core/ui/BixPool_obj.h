#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bix {

// A background object that drifts across the screen and comes back from a random edge once it has
// left a box a little larger than the screen. It moves by its 2D body's velocity.
class BixPool_obj : public Component {
public:
    float update_time = 1;
    Vector3 screen;  // the world point of the screen's top-right corner, times 1.15

    struct Launch {
        Vector3 position;
        Vector2 velocity;
    };
    // Where an object enters from `edge` (0 top, 1 bottom, 2 right, 3 left) at `along` of that edge,
    // and its velocity toward `target` at `speed`.
    static Launch LaunchFrom(int edge, float along, Vector2 target, float speed, Vector3 screen);
    static bool Outside(Vector3 p, Vector3 screen);

    void Spawn(float minSpeed, float maxSpeed);
    void Update_invoke();

    void Start() override;
    const MethodTable& Methods() const override;
};

// Frees what nothing uses any more when it starts and then every ten seconds while it lives.
class Garbage : public Component {
public:
    static constexpr float kPeriod = 10;
    void Collect();
    void Start() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
