#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Rigidbody2D;

// A pool of copies of a template object. Objects are built by code here, so the pool is given the
// builder that made the template (`make_copy`), and each copy is a fresh build under the template's
// parent.
class OBJpool : public Component {
public:
    Ref<GameObject> obj_to_pool;
    std::function<GameObject&(Transform* parent)> make_copy;
    bool pool_at_start = false;
    int maxOBJ = 10;
    std::vector<Ref<GameObject>> pool;  // the template first

    // The first inactive object, now active; a new copy while the pool holds fewer than maxOBJ - 1
    // objects; otherwise none. So a pool grown on demand stops one short of one filled at start.
    GameObject* GetUnactive();

    void Start() override;

private:
    GameObject* AddCopy();
};

// Drops pooled copies behind a moving 2D body every `trail_rate` seconds. The copies return to the
// pool by switching themselves off (a fading sprite, a burst).
class OBJtrail2D : public Component {
public:
    float trail_rate = 0.1f;
    Ref<OBJpool> pool;
    Ref<Rigidbody2D> body;

    void SpawnOBJ();
    void Start() override;
    const MethodTable& Methods() const override;
};

// Markers the scenes carry; they have no behaviour of their own.
class BixPool : public Component {};
class OBJslider : public Component {};

}  // namespace bix
