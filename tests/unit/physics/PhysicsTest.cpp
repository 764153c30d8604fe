/*
 * Drives 2D physics through whole engine frames and checks what comes out: contact hooks, filtered
 * subscriptions, body motion, and ray and point queries. Tests build objects in the world; those
 * about contacts or motion then edit transforms, layers or velocities and call Frames, since
 * changes are noticed when the engine steps. ContactLog components append to one vector held by
 * the fixture, and tests clear it between phases so that each expectation covers a single change.
 * Query tests run no frames and read the colliders directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/BoxCollider3D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

// Writes every contact hook it hears as "<object>.<hook>:<other>".
class ContactLog : public Component {
public:
    explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter2D(Collider2D& o) override { Note("TriggerEnter", o); }
    void OnTriggerExit2D(Collider2D& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter2D(Collider2D& o) override { Note("CollisionEnter", o); }
    void OnCollisionExit2D(Collider2D& o) override { Note("CollisionExit", o); }

private:
    void Note(const char* what, Collider2D& o) {
        // The hearer's name comes first, so one contact between two logging objects gives two
        // entries with the names swapped.
        log_->push_back(gameObject().name + "." + what + ":" + o.gameObject().name);
    }
    std::vector<std::string>* log_;
};

class PhysicsTest : public EngineTest {
protected:
    // A sensor box at the origin with no body, the way a pickup sits in a scene.
    GameObject& Pickup(Vector2 size = {0.2f, 0.2f}) {
        GameObject& go = world().Create("Pickup");
        // The default box spans -0.1 to 0.1 on both axes, so a Rider of radius 0.05 on the x axis
        // touches it only when its centre is within 0.15 of the origin.
        go.Add<BoxCollider2D>(size, true);
        go.Add<ContactLog>(&log);
        return go;
    }
    // A kinematic mover placed by its Transform, the way a rider moves.
    GameObject& Rider(std::string name, Vector3 at, std::string tag = "Untagged", int layer = 0) {
        GameObject& go = world().Create(std::move(name));
        go.tag = std::move(tag);
        go.layer = layer;
        // The Transform is in place before the body and collider are added, so neither exists at
        // the origin first.
        go.transform().localPosition = at;
        go.Add<Rigidbody2D>(RigidbodyType2D::Kinematic);
        go.Add<CircleCollider2D>(0.05f);
        go.Add<ContactLog>(&log);
        return go;
    }
    // The components hold a bare pointer to this vector. TearDown resets the engine before the
    // fixture's members are destroyed, so any hook fired on the way down still has a place to
    // write.
    std::vector<std::string> log;
};

TEST_F(PhysicsTest, TransformDrivenMoverEntersAndLeavesASensorOnce) {
    Pickup();
    GameObject& rider = Rider("Pj", {-1, 0, 0});
    Frames(2);
    EXPECT_TRUE(log.empty());

    rider.transform().localPosition = {0, 0, 0};
    Frames(3);  // staying inside does not repeat the enter
    // Comparing the whole vector pins the order and the count: the pickup is told first, then the
    // rider, and three frames inside add nothing more.
    EXPECT_EQ(log, (std::vector<std::string>{"Pickup.TriggerEnter:Pj", "Pj.TriggerEnter:Pickup"}));

    log.clear();
    rider.transform().localPosition = {1, 0, 0};
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Pickup.TriggerExit:Pj", "Pj.TriggerExit:Pickup"}));
}

TEST_F(PhysicsTest, FilteredSubscriptionsHearOnlyMatchingObjects) {
    struct Case {
        const char* name;
        const char* tag;
        int layer;
        ContactFilter2D filter;
        bool heard;
    };
    // The last two rows set tag, name and layer mask together. Tag and layer match in both, yet
    // the row that names "Other" is not heard, so one failed condition is enough to silence a
    // filter.
    const Case cases[] = {
        {"Pj", "Untagged", 0, ContactFilter2D::Name("Pj"), true},
        {"Bala", "Untagged", 0, ContactFilter2D::Name("Pj"), false},
        {"Obstacle", "Finish", 0, ContactFilter2D::Tag("Finish"), true},
        {"Obstacle", "Player", 0, ContactFilter2D::Tag("Finish"), false},
        {"Pj", "Untagged", 9, ContactFilter2D::Layers(ContactFilter2D::LayerBit(9)), true},
        {"Pj", "Untagged", 8, ContactFilter2D::Layers(ContactFilter2D::LayerBit(9)), false},
        {"Pj", "Finish", 9, ContactFilter2D{"Finish", "Pj", ContactFilter2D::LayerBit(9)}, true},
        {"Pj", "Finish", 9, ContactFilter2D{"Finish", "Other", ContactFilter2D::LayerBit(9)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.tag + "/" + std::to_string(c.layer));
        GameObject& pickup = Pickup();
        // The counters are declared before the subscriptions that capture them by reference.
        // Locals are destroyed in reverse order, so the handles go first.
        int enters = 0, exits = 0;
        auto* sensor = pickup.GetComponent<Collider2D>();
        Subscription in = sensor->OnTriggerEnter(c.filter, [&](Collider2D&) { ++enters; });
        Subscription out = sensor->OnTriggerExit(c.filter, [&](Collider2D&) { ++exits; });
        // The mover starts inside the sensor, so the first frame gives the enter and the jump to x
        // = 2 gives the exit.
        GameObject& mover = Rider(c.name, {0, 0, 0}, c.tag, c.layer);
        Frames(1);
        mover.transform().localPosition = {2, 0, 0};
        Frames(1);
        EXPECT_EQ(enters, c.heard ? 1 : 0);
        EXPECT_EQ(exits, c.heard ? 1 : 0);
        Destroy(pickup);
        Destroy(mover);
        // Destroy is deferred, so this frame clears the old pair away; otherwise the next case
        // would begin with two pickups at the origin.
        Frames(1);
    }
}

TEST_F(PhysicsTest, LayerMatrixAndRunTimeLayerMoves) {
    // Bullets on layer 10 hit the rider on layer 9 but not while shielded on layer 8.
    Physics2D::IgnoreLayerCollision(8, 10);
    // The pair was set as (8, 10) and is read as (10, 8): the matrix is symmetric, while pairs
    // that were not named keep colliding.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 10));

    GameObject& bullet = Pickup();
    bullet.layer = 10;
    GameObject& rider = Rider("Pj", {0, 0, 0}, "Untagged", 9);
    Frames(1);
    EXPECT_EQ(log.size(), 2u);

    log.clear();
    // Nothing moves here. The overlap stays the same, and the exit comes only from the pair no
    // longer being allowed, so layers must be read again on each step.
    rider.layer = 8;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Pickup.TriggerExit:Pj", "Pj.TriggerExit:Pickup"}));

    log.clear();
    rider.layer = 9;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Pickup.TriggerEnter:Pj", "Pj.TriggerEnter:Pickup"}));
}

TEST_F(PhysicsTest, TwoBodilessCollidersNeverTrigger) {
    Pickup();
    GameObject& other = world().Create("Button");
    // The boxes overlap at the origin, but neither object has a Rigidbody2D, and a contact needs
    // at least one.
    other.Add<BoxCollider2D>(Vector2{0.5f, 0.5f});
    Frames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, DisablingOrHidingAColliderInsideASensorReportsItsExit) {
    Pickup();
    GameObject& rider = Rider("Pj", {0, 0, 0});
    Frames(1);
    log.clear();

    rider.SetActive(false);  // back into a pool
    Frames(1);
    // The hidden rider gets no exit of its own; only the object that stays active is told.
    EXPECT_EQ(log, (std::vector<std::string>{"Pickup.TriggerExit:Pj"}));

    log.clear();
    rider.SetActive(true);
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "Pickup.TriggerEnter:Pj");

    log.clear();
    // Only the collider goes off. The rider's ContactLog is still enabled, yet the rider again
    // hears nothing, so the rule follows the collider and not just the object.
    rider.GetComponent<Collider2D>()->set_enabled(false);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Pickup.TriggerExit:Pj"}));
}

TEST_F(PhysicsTest, ScaledToNothingAColliderTouchesNothing) {
    GameObject& pickup = Pickup();
    pickup.transform().localScale = {0, 0, 1};  // an appear tween that starts at 0
    // The rider spans 0.25 to 0.35 in x. At scale 4 the pickup's half width is 0.1 * 4 = 0.4,
    // which passes the rider's left edge.
    Rider("Pj", {0.3f, 0, 0});
    Frames(1);
    EXPECT_TRUE(log.empty());
    pickup.transform().localScale = {4, 4, 1};  // grown: 0.8 wide now reaches the rider
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PhysicsTest, ThreeDimensionalVolumeTriggersThroughItsFootprint) {
    GameObject& box = world().Create("KillBox");
    // The footprint is x from -1 to 1 and y from -1.4 to -1.2 once placed. No trigger argument is
    // passed, yet a trigger enter is expected from it.
    box.Add<BoxCollider3D>(Vector3{2, 0.2f, 5});
    box.Add<ContactLog>(&log);
    box.transform().localPosition = {0, -1.3f, 3};  // depth plays no part
    // The circle's lowest point is -1.05, above the footprint's top at -1.2. Moving the centre to
    // -1.25 puts it inside.
    GameObject& obstacle = Rider("Obstacle", {0.5f, -1.0f, 0}, "Finish");
    Frames(1);
    EXPECT_TRUE(log.empty());
    obstacle.transform().localPosition = {0.5f, -1.25f, 0};
    Frames(1);
    // ASSERT stops the test here when the log is empty, so log[0] is not read out of range.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "KillBox.TriggerEnter:Obstacle");
}

TEST_F(PhysicsTest, VelocityGravityAndForcesMoveDynamicBodies) {
    GameObject& drifting = world().Create("Drifting");
    auto& a = drifting.Add<Rigidbody2D>();
    a.set_gravityScale(0);
    a.set_velocity({0.5f, 0});
    GameObject& falling = world().Create("Falling");
    falling.Add<Rigidbody2D>();
    GameObject& pushed = world().Create("Pushed");
    auto& c = pushed.Add<Rigidbody2D>();
    c.set_gravityScale(0);
    c.set_mass(2);
    c.AddForce({1, 0}, ForceMode2D::Impulse);  // 1 impulse on 2 kg: 0.5 units/s

    // Sixty frames of 1/60 s make one simulated second, so a speed of 0.5 shows up as a distance
    // of 0.5.
    Frames(60);
    EXPECT_NEAR(drifting.transform().localPosition.x, 0.5f, 1e-3f);
    EXPECT_NEAR(drifting.transform().localPosition.y, 0, 1e-6f);
    // Semi-implicit Euler over 60 steps of 1/60 s: y = -g h^2 n(n+1)/2.
    EXPECT_NEAR(falling.transform().localPosition.y, -9.81f * 61 / 120.0f, 0.02f);
    EXPECT_NEAR(c.velocity().x, 0.5f, 1e-4f);
    EXPECT_NEAR(pushed.transform().localPosition.x, 0.5f, 1e-3f);

    Time::set_timeScale(0);  // a paused game stands still
    Vector3 before = falling.transform().localPosition;
    Frames(30);
    // Exact equality is meant: a paused step must not shift the body even by rounding.
    EXPECT_EQ(falling.transform().localPosition, before);
    // The time scale is static, so it is put back. The EXPECT above does not return on failure, so
    // this line is still reached.
    Time::set_timeScale(1);
}

TEST_F(PhysicsTest, KinematicVelocityIsWrittenBackAndTransformEditsTeleport) {
    GameObject& obstacle = world().Create("Obstacle");
    auto& rb = obstacle.Add<Rigidbody2D>(RigidbodyType2D::Kinematic);
    obstacle.Add<BoxCollider2D>(Vector2{0.1f, 0.1f});
    rb.set_velocity({0, -1});
    Frames(30);
    EXPECT_NEAR(obstacle.transform().localPosition.y, -0.5f, 1e-3f);
    // The edit must win over the position the body holds. From 1.12, half a second at -1 gives
    // 0.62; had the body kept its own position, y would end near -1.
    obstacle.transform().localPosition = {0.14f, 1.12f, 0};  // respawned at the top of the lane
    Frames(30);
    EXPECT_NEAR(obstacle.transform().localPosition.x, 0.14f, 1e-4f);
    EXPECT_NEAR(obstacle.transform().localPosition.y, 0.62f, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, -1, 1e-5f);
}

TEST_F(PhysicsTest, SolidBodiesCollideOnceAndNotAcrossIgnoredLayers) {
    GameObject& ground = world().Create("Ground");
    ground.transform().localPosition = {0, -0.5f, 0};
    // The ground has no body. The box's body is enough for both sides to get the collision hooks.
    ground.Add<BoxCollider2D>(Vector2{2, 0.1f});
    ground.Add<ContactLog>(&log);
    GameObject& box = world().Create("Box");
    box.Add<Rigidbody2D>();
    box.Add<BoxCollider2D>(Vector2{0.1f, 0.1f});
    box.Add<ContactLog>(&log);
    // The ground's top is at -0.5 + 0.05 = -0.45, and the box's half height of 0.05 puts its
    // resting centre at -0.4. Ninety frames leave time to fall and settle, and resting must not
    // log a second enter.
    Frames(90);
    EXPECT_EQ(log, (std::vector<std::string>{"Ground.CollisionEnter:Box", "Box.CollisionEnter:Ground"}));
    EXPECT_NEAR(box.transform().localPosition.y, -0.4f, 0.01f);  // resting on top

    log.clear();
    box.layer = 3;
    ground.layer = 4;
    // Ignoring the pair while the box rests on the ground must end the contact and also stop
    // holding the box up.
    Physics2D::IgnoreLayerCollision(3, 4);
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"Ground.CollisionExit:Box", "Box.CollisionExit:Ground"}));
    EXPECT_LT(box.transform().localPosition.y, -0.5f);  // fell through
}

TEST_F(PhysicsTest, RaycastFindsTheClosestColliderAllowedByMaskAndTriggerSetting) {
    auto wall = [&](const char* name, float x, int layer, bool trigger) -> GameObject& {
        GameObject& go = world().Create(name);
        go.layer = layer;
        go.transform().localPosition = {x, 0, 0};
        // Walls are 0.1 wide, so a ray from the origin meets each one 0.05 before its centre:
        // Sensor at 0.25, Near at 0.45 and Far at 0.95.
        go.Add<BoxCollider2D>(Vector2{0.1f, 1}, trigger);
        return go;
    };
    // Near is created before Sensor, so returning the first collider made instead of the closest
    // would fail the first query.
    wall("Near", 0.5f, 0, false);
    wall("Sensor", 0.3f, 0, true);
    wall("Far", 1.0f, 2, false);

    // No frame has run since the walls were made, so queries must pick up new colliders and their
    // transforms without waiting for a step.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Sensor");
    EXPECT_NEAR(hit.distance, 0.25f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    Physics2D::queriesHitTriggers = false;
    hit = Physics2D::Raycast({0, 0}, {2, 0});  // the direction's length does not matter
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Near");
    EXPECT_NEAR(hit.point.x, 0.45f, 1e-4f);

    // The mask admits only layer 2, so the ray passes Near on layer 0 and reaches Far well within
    // the distance limit of 10.
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, ContactFilter2D::LayerBit(2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Far");
    // Near's face is at 0.45, past the 0.4 limit. Sensor's face at 0.25 is in reach but does not
    // count while trigger hits are off.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 0.4f));  // too short
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));        // no direction
    // Near and Far are counted; Sensor joins them once triggers are allowed again, which makes
    // three.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);
    Physics2D::queriesHitTriggers = true;
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 3u);
}

TEST_F(PhysicsTest, OverlapPointFollowsParentsRotationAndScale) {
    GameObject& parent = world().Create("Panel");
    parent.transform().localPosition = {1, 1, 0};
    parent.transform().localScale = {2, 2, 1};
    GameObject& child = world().Create("Button", &parent.transform());
    // The child has no offset, so its box is centred on the panel at (1, 1) and covers x from 0.9
    // to 1.1 and y from 0.6 to 1.4.
    child.transform().localEulerAngles = {0, 0, 90};
    auto& box = child.Add<BoxCollider2D>(Vector2{0.4f, 0.1f});  // 0.8 x 0.2 in the world, turned upright
    struct Case {
        Vector2 p;
        bool inside;
    };
    // (1, 1.35) and (1.35, 1) would swap answers if the rotation were dropped. 1.09 and 1.11 lie
    // on either side of the right edge at 1.1.
    for (const Case& c : {Case{{1, 1}, true}, Case{{1, 1.35f}, true}, Case{{1.35f, 1}, false},
                          Case{{1.09f, 1.3f}, true}, Case{{1.11f, 1}, false}}) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        EXPECT_EQ(box.OverlapPoint(c.p), c.inside);
        // The world query must agree with the collider's own test; outside the box it returns
        // something other than this collider.
        EXPECT_EQ(Physics2D::OverlapPoint(c.p) == &box, c.inside);
    }
    Bounds2D b = box.bounds();
    EXPECT_NEAR(b.min.x, 0.9f, 1e-5f);
    EXPECT_NEAR(b.max.y, 1.4f, 1e-5f);
}

TEST_F(PhysicsTest, AHandlerMayDestroyWhatItTouched) {
    GameObject& pickup = Pickup();
    auto* sensor = pickup.GetComponent<Collider2D>();
    // Both partners are destroyed while the contact is still being reported. This relies on
    // Destroy only marking objects, so the references stay usable until the handler returns.
    Subscription s = sensor->OnTriggerEnter(ContactFilter2D::Name("Pj"), [&](Collider2D& other) {
        Destroy(other.gameObject());
        Destroy(pickup);
    });
    Rider("Pj", {0, 0, 0});
    Frames(3);
    // Only the rider had a body. Its removal must also reach the physics world, and the touching
    // pair must not outlast its colliders.
    EXPECT_EQ(PhysicsWorld2D::Get().bodyCount(), 0u);
    EXPECT_EQ(PhysicsWorld2D::Get().touchingTriggerPairs(), 0u);
}

}  // namespace
}  // namespace bix::test
