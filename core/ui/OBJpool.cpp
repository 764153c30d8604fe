/*
 * Keeps objects for reuse, with the active flag as the only record of which are free. The pool
 * hands out the first inactive one and builds a copy when none is free and the limit allows. The
 * trail asks it for an object on a repeating timer and places it at its own position.
 */
#include "core/ui/OBJpool.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace bix {

GameObject* OBJpool::AddCopy() {
    if (!make_copy || !obj_to_pool) return nullptr;
    GameObject& copy = make_copy(obj_to_pool->transform().parent());
    pool.emplace_back(copy);
    return &copy;
}

void OBJpool::Start() {
    pool.clear();
    if (!obj_to_pool) return;
    pool.push_back(obj_to_pool);
    obj_to_pool->SetActive(false);
    if (!pool_at_start) return;
    // The template is already member 0, so a maxOBJ of 10 adds nine copies.
    for (int i = 1; i < maxOBJ; ++i)
        if (GameObject* c = AddCopy()) c->SetActive(false);
}

GameObject* OBJpool::GetUnactive() {
    for (auto& o : pool)
        if (o && !o->activeSelf()) {
            o->SetActive(true);
            return o.get();
        }
    if (static_cast<int>(pool.size()) >= maxOBJ - 1) return nullptr;
    GameObject* c = AddCopy();
    if (c) c->SetActive(true);
    return c;
}

void OBJtrail2D::Start() {
    if (auto* p = GetComponent<OBJpool>()) pool = Ref<OBJpool>(p);
    if (auto* b = GetComponent<Rigidbody2D>()) body = Ref<Rigidbody2D>(b);
    Invoke("SpawnOBJ", trail_rate);
}

void OBJtrail2D::SpawnOBJ() {
    if (body && pool) {
        Vector2 v = body->velocity();
        if (v.x != 0 || v.y != 0)
            if (GameObject* o = pool->GetUnactive()) o->transform().set_position(transform().position());
    }
    // Queued again even when nothing was dropped, so the trail resumes once the body moves.
    Invoke("SpawnOBJ", trail_rate);
}

const MethodTable& OBJtrail2D::Methods() const {
    static const MethodTable table = MethodTable::Of<OBJtrail2D>({{"SpawnOBJ", &OBJtrail2D::SpawnOBJ}});
    return table;
}

}  // namespace bix
