/*
 * Keeps Box2D in agreement with the game's objects and turns its contacts into component
 * callbacks. Attaching a collider or Rigidbody2D finds or makes the one BodyRec of its GameObject,
 * and the first body made creates the b2World. Step() pulls changed Transforms in, simulates,
 * writes poses back, compares sensor overlaps with the previous set and then delivers the queued
 * events. Collision contacts, sensor changes and detaches share that one queue. Lengths are
 * multiplied by K on the way in and divided on the way out.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace bix {
namespace {

constexpr float K = PhysicsWorld2D::kScale;
constexpr float kPoseEpsilon = 1e-5f;
constexpr float kAngleEpsilon = 1e-4f;
constexpr float kMinExtent = 1e-4f;  // world units; smaller shapes (a tween at scale 0) have no fixture
constexpr size_t kMaxEventsPerStep = 10000;  // a handler that keeps making contacts cannot hang the frame

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        default:
            return b2_staticBody;
    }
}

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

bool SameShape(const ColliderShape2D& a, const ColliderShape2D& b) {
    return a.kind == b.kind && a.center == b.center && a.halfSize == b.halfSize && a.radius == b.radius;
}

Rigidbody2D* EnabledBody(GameObject& go) {
    auto* rb = go.GetComponent<Rigidbody2D>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

}  // namespace

struct PhysicsWorld2D::Impl : b2ContactListener, b2ContactFilter {
    struct BodyRec {
        GameObject* go = nullptr;
        b2Body* body = nullptr;
        Rigidbody2D* rb = nullptr;  // null: a static body for bare colliders
        std::vector<Collider2D*> colliders;
        Vector2 lastPos;
        float lastAngle = 0;
    };
    struct Pending {
        Ref<Collider2D> a, b;
        ContactKind kind;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<Collider2D> a, b;
    };

    std::unique_ptr<b2World> world;
    std::unordered_map<GameObject*, std::unique_ptr<BodyRec>> bodies;
    std::vector<Pending> events;
    // Keyed by collider serials, lower first, so a pair is found whichever side was the sensor,
    // and a reused address cannot be taken for an old collider.
    std::map<PairKey, Pair> triggerPairs;
    bool refilter = false;

    b2World& W(Vector2 gravity) {
        if (!world) {
            world = std::make_unique<b2World>(b2Vec2(gravity.x * K, gravity.y * K));
            world->SetContactListener(this);
            world->SetContactFilter(this);
        }
        return *world;
    }

    // Solid contacts only: sensors are matched by the overlap pass.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        if (fa->IsSensor() || fb->IsSensor()) return false;
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return false;
        // Box2D asks this when a pair forms and again after Refilter(), so a layer change needs a
        // refilter to reach contacts that already exist.
        return Physics2D::LayersCollide(a->gameObject().layer, b->gameObject().layer);
    }
    void BeginContact(b2Contact* c) override { Queue(c, ContactKind::CollisionEnter); }
    void EndContact(b2Contact* c) override { Queue(c, ContactKind::CollisionExit); }
    void Queue(b2Contact* c, ContactKind kind) {
        Collider2D* a = ColliderOf(c->GetFixtureA());
        Collider2D* b = ColliderOf(c->GetFixtureB());
        if (a && b) events.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), kind});
    }

    static Vector2 PoseOf(GameObject& go, float& angle) {
        angle = go.transform().rotationZ();
        return go.transform().position().xy();
    }
};

PhysicsWorld2D& PhysicsWorld2D::Get() {
    static PhysicsWorld2D w;
    return w;
}

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::Reset() {
    // The pointers held by colliders and bodies are cleared first, since the fixtures and bodies
    // die with the world below; a later Detach or destructor then finds nothing to release.
    // nextSerial_ is left running so serials stay unique across resets.
    for (Collider2D* c : colliders_) {
        c->fixture_ = nullptr;
        c->attached_ = false;
    }
    for (auto& [go, rec] : impl_->bodies)
        if (rec->rb) rec->rb->body_ = nullptr;
    colliders_.clear();
    impl_->bodies.clear();
    impl_->events.clear();
    impl_->triggerPairs.clear();
    impl_->world.reset();
    impl_->refilter = false;
    gravity_ = {0, -9.81f};
}

void PhysicsWorld2D::set_gravity(Vector2 g) {
    gravity_ = g;
    if (impl_->world) impl_->world->SetGravity(b2Vec2(g.x * K, g.y * K));
}

size_t PhysicsWorld2D::bodyCount() const {
    return impl_->bodies.size();
}
size_t PhysicsWorld2D::touchingTriggerPairs() const {
    return impl_->triggerPairs.size();
}

namespace {

// Fixtures are built with density 1, so Box2D's own mass is just their scaled area. The configured
// mass replaces it and the inertia is scaled in proportion: a box of 1 by 1 world units weighs 100
// in Box2D, so for mass 2 its inertia is multiplied by 0.02.
void UpdateMass(b2Body& body, const Rigidbody2D* rb) {
    if (!rb || body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();
    b2MassData md;
    body.GetMassData(&md);
    float mass = std::max(rb->mass(), 1e-4f);
    if (md.mass > 0) md.I *= mass / md.mass;
    md.mass = mass;
    body.SetMassData(&md);
}

void DestroyFixture(Collider2D& c, b2Fixture*& fixture) {
    if (!fixture) return;
    fixture->GetBody()->DestroyFixture(fixture);  // touching contacts end here (queued as exits)
    fixture = nullptr;
}

}  // namespace

// Works in either order with the colliders: if they came first, their static body is reused and
// ApplyTo() gives it this component's type.
void PhysicsWorld2D::Attach(Rigidbody2D& rb) {
    GameObject& go = rb.gameObject();
    auto& rec = impl_->bodies[&go];
    if (!rec) {
        rec = std::make_unique<Impl::BodyRec>();
        rec->go = &go;
        b2BodyDef def;
        def.type = ToB2(rb.bodyType());
        float angle;
        Vector2 p = Impl::PoseOf(go, angle);
        def.position.Set(p.x * K, p.y * K);
        def.angle = angle * Mathf::Deg2Rad;
        rec->lastPos = p;
        rec->lastAngle = angle;
        rec->body = impl_->W(gravity_).CreateBody(&def);
    }
    rec->rb = &rb;
    rb.body_ = rec->body;
    rb.ApplyTo(*rec->body);
    // Comes last because SetType and SetFixedRotation can make Box2D recompute the mass from the
    // fixtures.
    UpdateMass(*rec->body, &rb);
}

void PhysicsWorld2D::Detach(Rigidbody2D& rb) {
    auto it = impl_->bodies.find(&rb.gameObject());
    rb.body_ = nullptr;
    if (it == impl_->bodies.end() || it->second->rb != &rb) return;
    auto& rec = *it->second;
    // Keep the motion, so enabling the body again resumes it.
    b2Vec2 v = rec.body->GetLinearVelocity();
    // The velocities must be saved before SetType(b2_staticBody) below, which zeroes them.
    rb.velocity_ = {v.x / K, v.y / K};
    rb.angularVelocity_ = rec.body->GetAngularVelocity() / Mathf::Deg2Rad;
    rec.rb = nullptr;
    if (rec.colliders.empty()) {
        impl_->world->DestroyBody(rec.body);
        impl_->bodies.erase(it);
    } else {
        rec.body->SetType(b2_staticBody);
    }
}

namespace {

void BuildFixture(Collider2D& c, b2Body& body, b2Fixture*& fixture, ColliderShape2D& built,
                  Vector2& builtScale, bool& builtTrigger) {
    DestroyFixture(c, fixture);
    ColliderShape2D s = c.Shape();
    Vector3 ls = c.transform().lossyScale();
    // Recorded before the size checks, so a shape too small for a fixture is not rebuilt on each
    // sync until its shape, scale or trigger flag changes.
    built = s;
    builtScale = {ls.x, ls.y};
    builtTrigger = c.isTrigger;
    // Scale is baked into the fixture because Box2D bodies have none. The centre keeps the sign of
    // the scale, so a mirrored object mirrors its offset, while the extents take absolute values:
    // half-size 0.5 at scale -2 gives 1 world unit, or 10 in Box2D.
    b2Vec2 center(s.center.x * ls.x * K, s.center.y * ls.y * K);
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape* shape = nullptr;
    if (s.kind == ColliderShape2D::Kind::Box) {
        float hx = std::fabs(s.halfSize.x * ls.x), hy = std::fabs(s.halfSize.y * ls.y);
        if (hx < kMinExtent || hy < kMinExtent) return;
        box.SetAsBox(hx * K, hy * K, center, 0);
        shape = &box;
    } else {
        // Box2D circles cannot be ellipses, so the larger axis scale wins: radius 0.5 at scale (3,
        // 1) becomes 1.5.
        float r = std::fabs(s.radius) * std::max(std::fabs(ls.x), std::fabs(ls.y));
        if (r < kMinExtent) return;
        circle.m_p = center;
        circle.m_radius = r * K;
        shape = &circle;
    }
    b2FixtureDef def;
    def.shape = shape;
    def.density = 1;
    def.friction = 0.4f;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    fixture = body.CreateFixture(&def);
}

}  // namespace

void PhysicsWorld2D::Attach(Collider2D& c) {
    if (c.attached_) return;
    if (!c.serial_) c.serial_ = nextSerial_++;
    GameObject& go = c.gameObject();
    auto& rec = impl_->bodies[&go];
    if (!rec) {
        rec = std::make_unique<Impl::BodyRec>();
        rec->go = &go;
        b2BodyDef def;
        // The Rigidbody2D may be enabled but not attached yet, so only its type is used here;
        // rec->rb stays null until its own Attach fills it in.
        Rigidbody2D* rb = EnabledBody(go);
        def.type = rb ? ToB2(rb->bodyType()) : b2_staticBody;
        float angle;
        Vector2 p = Impl::PoseOf(go, angle);
        def.position.Set(p.x * K, p.y * K);
        def.angle = angle * Mathf::Deg2Rad;
        rec->lastPos = p;
        rec->lastAngle = angle;
        rec->body = impl_->W(gravity_).CreateBody(&def);
    }
    rec->colliders.push_back(&c);
    colliders_.push_back(&c);
    c.attached_ = true;
    c.builtLayer_ = go.layer;
    BuildFixture(c, *rec->body, c.fixture_, c.built_, c.builtScale_, c.builtTrigger_);
    UpdateMass(*rec->body, rec->rb);
}

void PhysicsWorld2D::Detach(Collider2D& c) {
    if (!c.attached_) return;
    c.attached_ = false;
    // Whoever was inside this sensor (or this collider inside a sensor) hears that it left.
    for (auto it = impl_->triggerPairs.begin(); it != impl_->triggerPairs.end();) {
        if (it->first.first == c.serial_ || it->first.second == c.serial_) {
            // Erased here as well as queued, so the next overlap pass cannot report the same exit
            // twice.
            impl_->events.push_back({it->second.a, it->second.b, ContactKind::TriggerExit});
            it = impl_->triggerPairs.erase(it);
        } else {
            ++it;
        }
    }
    DestroyFixture(c, c.fixture_);
    std::erase(colliders_, &c);
    auto it = impl_->bodies.find(&c.gameObject());
    if (it == impl_->bodies.end()) return;
    auto& rec = *it->second;
    std::erase(rec.colliders, &c);
    if (rec.colliders.empty() && !rec.rb) {
        impl_->world->DestroyBody(rec.body);
        impl_->bodies.erase(it);
    } else {
        UpdateMass(*rec.body, rec.rb);
    }
}

void PhysicsWorld2D::RefilterAll() {
    // Only sets a flag; contacts are refiltered on the next SyncTransforms(), so many matrix edits
    // cost one pass.
    impl_->refilter = true;
}

// Also runs before a raycast, so queries see poses set since the last step. Rebuilding a fixture
// ends its touching contacts, and those exits wait in the queue for the next Step().
void PhysicsWorld2D::SyncTransforms() {
    if (!impl_->world) return;
    bool refilterAll = std::exchange(impl_->refilter, false);
    for (auto& [go, recPtr] : impl_->bodies) {
        auto& rec = *recPtr;
        float angle;
        Vector2 p = Impl::PoseOf(*go, angle);
        if (std::fabs(p.x - rec.lastPos.x) > kPoseEpsilon || std::fabs(p.y - rec.lastPos.y) > kPoseEpsilon ||
            std::fabs(angle - rec.lastAngle) > kAngleEpsilon) {
            // Places the body at the pose directly and leaves its velocity alone. SetTransform
            // does not wake a sleeping body, hence the next line.
            rec.body->SetTransform(b2Vec2(p.x * K, p.y * K), angle * Mathf::Deg2Rad);
            rec.body->SetAwake(true);
            rec.lastPos = p;
            rec.lastAngle = angle;
        }
        bool massChanged = false;
        for (Collider2D* c : rec.colliders) {
            Vector3 ls = c->transform().lossyScale();
            if (!SameShape(c->Shape(), c->built_) || c->builtScale_ != Vector2(ls.x, ls.y) ||
                c->builtTrigger_ != c->isTrigger) {
                BuildFixture(*c, *rec.body, c->fixture_, c->built_, c->builtScale_, c->builtTrigger_);
                massChanged = true;
            }
            if (c->builtLayer_ != go->layer || refilterAll) {
                c->builtLayer_ = go->layer;
                if (c->fixture_) c->fixture_->Refilter();
            }
        }
        if (massChanged) UpdateMass(*rec.body, rec.rb);
    }
}

namespace {

// Raises the collider's own event first, then calls the matching callback on the components of its
// GameObject.
void Deliver(Collider2D& self, Collider2D& other, ContactKind kind) {
    if (!self.isActiveAndEnabled()) return;
    Ref<Collider2D> otherRef(other);
    switch (kind) {
        case ContactKind::TriggerEnter:
            self.onTriggerEnter.Raise(other);
            break;
        case ContactKind::TriggerExit:
            self.onTriggerExit.Raise(other);
            break;
        case ContactKind::CollisionEnter:
            self.onCollisionEnter.Raise(other);
            break;
        case ContactKind::CollisionExit:
            self.onCollisionExit.Raise(other);
            break;
    }
    // A snapshot of Refs, since a handler may add or destroy components while the list is walked.
    // A component that is gone or disabled by its turn is skipped, and so are the rest once the
    // other collider is gone.
    std::vector<Ref<Component>> targets;
    for (auto& comp : self.gameObject().components()) targets.emplace_back(comp.get());
    for (auto& t : targets) {
        Component* c = t.get();
        if (!c || !c->isActiveAndEnabled() || !otherRef) continue;
        switch (kind) {
            case ContactKind::TriggerEnter:
                World::SafeCall(*c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(other); });
                break;
            case ContactKind::TriggerExit:
                World::SafeCall(*c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(other); });
                break;
            case ContactKind::CollisionEnter:
                World::SafeCall(*c, "OnCollisionEnter2D", [&] { c->OnCollisionEnter2D(other); });
                break;
            case ContactKind::CollisionExit:
                World::SafeCall(*c, "OnCollisionExit2D", [&] { c->OnCollisionExit2D(other); });
                break;
        }
    }
}

}  // namespace

void PhysicsWorld2D::Step(float dt) {
    // At dt 0 nothing is synced or delivered, so events queued by detaches wait for the next step
    // that has time to simulate.
    if (!impl_->world || dt <= 0) return;
    SyncTransforms();

    // Sub-steps of at most a 60th of a second keep fast frames stable.
    int steps = std::clamp(static_cast<int>(std::ceil(dt * 60.0f - 1e-3f)), 1, 8);
    // For dt 1/30 the count is ceil(2 - 0.001) = 2, each 1/60 s long. The small offset keeps
    // rounding in dt from adding a step, and the cap of 8 means dt 0.2, which asks for 12, runs 8
    // steps of 0.025 s.
    float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) impl_->world->Step(h, 8, 3);

    for (auto& [go, recPtr] : impl_->bodies) {
        auto& rec = *recPtr;
        if (!rec.rb || rec.body->GetType() == b2_staticBody) continue;
        b2Vec2 bp = rec.body->GetPosition();
        Vector2 p(bp.x / K, bp.y / K);
        float angle = rec.body->GetAngle() / Mathf::Deg2Rad;
        Transform& t = go->transform();
        // A move below the epsilon is not written, but lastPos stays at the Transform's pose, so
        // slow drift adds up until it passes the threshold.
        if (std::fabs(p.x - rec.lastPos.x) > kPoseEpsilon || std::fabs(p.y - rec.lastPos.y) > kPoseEpsilon)
            t.set_position(Vector3(p.x, p.y, t.position().z));
        if (std::fabs(angle - rec.lastAngle) > kAngleEpsilon) {
            // The body's angle is in world space: 90 degrees under a parent turned by 30 is stored
            // as a local 60.
            float parentRot = t.parent() ? t.parent()->rotationZ() : 0;
            t.localEulerAngles.z = angle - parentRot;
        }
        // Re-read after writing, so the next SyncTransforms() does not mistake the simulation's
        // own move for one by game code.
        rec.lastPos = Impl::PoseOf(*go, rec.lastAngle);
    }

    // Sensor overlaps, matched against the pairs of the last step.
    std::map<Impl::PairKey, Impl::Pair> now;
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    for (Collider2D* s : colliders_) {
        if (!s->fixture_ || !s->fixture_->IsSensor()) continue;
        b2Fixture* fs = s->fixture_;
        b2AABB box;
        fs->GetShape()->ComputeAABB(&box, fs->GetBody()->GetTransform(), 0);
        Query q;
        // The box query only gathers candidates, as Box2D's tree stores enlarged boxes;
        // b2TestOverlap below decides with the real shapes.
        impl_->world->QueryAABB(&q, box);
        bool sHasBody = s->attachedRigidbody() != nullptr;
        for (b2Fixture* fo : q.found) {
            Collider2D* o = ColliderOf(fo);
            if (!o || o == s || fo->GetBody() == fs->GetBody()) continue;
            if (!sHasBody && !o->attachedRigidbody()) continue;
            if (!Physics2D::LayersCollide(s->gameObject().layer, o->gameObject().layer)) continue;
            if (!b2TestOverlap(fs->GetShape(), 0, fo->GetShape(), 0, fs->GetBody()->GetTransform(),
                               fo->GetBody()->GetTransform()))
                continue;
            // Two overlapping sensors find each other twice; ordering by serial gives both finds
            // one key, such as (3, 7), and try_emplace keeps the first.
            Collider2D* a = s->serial_ < o->serial_ ? s : o;
            Collider2D* b = a == s ? o : s;
            now.try_emplace({a->serial_, b->serial_}, Impl::Pair{Ref<Collider2D>(a), Ref<Collider2D>(b)});
        }
    }
    // If the last set held (1, 2) and (1, 3) and this one holds (1, 3) and (2, 3), the exit of (1,
    // 2) is queued, then the enter of (2, 3).
    for (auto& [key, pair] : impl_->triggerPairs)
        if (!now.count(key)) impl_->events.push_back({pair.a, pair.b, ContactKind::TriggerExit});
    for (auto& [key, pair] : now)
        if (!impl_->triggerPairs.count(key))
            impl_->events.push_back({pair.a, pair.b, ContactKind::TriggerEnter});
    impl_->triggerPairs = std::move(now);

    // Handlers may add, move or remove colliders; what they cause is delivered in this same pass.
    for (size_t i = 0; i < impl_->events.size() && i < kMaxEventsPerStep; ++i) {
        // A copy, because handlers can grow the vector and move its storage.
        Impl::Pending e = impl_->events[i];
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) continue;
        Deliver(*a, *b, e.kind);
        // The first delivery may have destroyed either side, so both Refs are checked again.
        if (e.a && e.b) Deliver(*b, *a, e.kind);
    }
    impl_->events.clear();
}

std::vector<RaycastHit2D> PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                  unsigned mask, bool all) {
    std::vector<RaycastHit2D> hits;
    float len = direction.magnitude();
    if (!impl_->world || len <= 0 || !(distance > 0)) return hits;
    SyncTransforms();
    Vector2 dir = direction / len;
    float maxDist = std::min(distance, 1e5f);
    b2Vec2 p1(origin.x * K, origin.y * K);
    b2Vec2 p2((origin.x + dir.x * maxDist) * K, (origin.y + dir.y * maxDist) * K);
    struct Cast : b2RayCastCallback {
        unsigned mask;
        bool all;
        float maxDist;
        std::vector<RaycastHit2D>* hits;
        // The return value steers Box2D: -1 skips the fixture, 1 carries on along the full ray,
        // and the hit's fraction shortens the ray to that point. In the nearest-only case later
        // reports are therefore closer, and the last one kept is the nearest. With maxDist 8, a
        // fraction of 0.25 is a distance of 2.
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !(mask & ContactFilter2D::LayerBit(c->gameObject().layer))) return -1;
            if (f->IsSensor() && !Physics2D::queriesHitTriggers) return -1;
            RaycastHit2D h{c, {point.x / K, point.y / K}, {normal.x, normal.y}, fraction * maxDist, fraction};
            if (all) {
                hits->push_back(h);
                return 1;
            }
            hits->assign(1, h);
            return fraction;
        }
    } cast;
    cast.mask = mask;
    cast.all = all;
    cast.maxDist = maxDist;
    cast.hits = &hits;
    impl_->world->RayCast(&cast, p1, p2);
    // Box2D reports fixtures in no fixed order.
    std::sort(hits.begin(), hits.end(), [](auto& x, auto& y) { return x.distance < y.distance; });
    return hits;
}

}  // namespace bix
