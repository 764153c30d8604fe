// Finger drag, pointer drag, pools, trails and drifting objects as the scenes use them.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "core/ui/BixPool_obj.h"
#include "core/ui/OBJpool.h"
#include "core/ui/SimpleDragScript.h"
#include "core/ui/TouchDrag2D.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace bix::test {
namespace {

// Tries the drag, pool, trail and drifter components on bare objects made in code. Finger tests
// give touches in world units, which At turns into screen points, and run a frame after each one
// so that the component can read it. Pointer tests call the handlers directly, and the edge
// geometry is checked through static functions with no object at all. Screen size and input are
// static state, so TearDown resets them before the base fixture goes down.
class DragPoolTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fixed size keeps At's conversion the same on any machine.
        Screen::OverrideSize(540, 960);
        world().Create("Main Camera").Add<Camera>();
        Frames(1);
    }
    void TearDown() override {
        Input::Reset();
        Screen::OverrideSize(0, 0);
        GameFixture::TearDown();
    }
    static Vector2 At(float x, float y) { return WorldView::Current().ToScreen({x, y, 0}); }
    // Makes a piece at the origin. Its fields are set before the next frame runs, so call this
    // ahead of Frames.
    TouchDrag2D& Draggable(const char* name, Vector2 size, bool manager) {
        GameObject& go = world().Create(name);
        auto& d = go.Add<TouchDrag2D>();
        d.size = size;
        d.uses_manager = manager;
        return d;
    }
};

// The size reaches to either side of the centre rather than across the whole area: with size 1, a
// point at 0.99 is in and one at exactly 1 is out.
TEST_F(DragPoolTest, GrabAreaIsStrictlyInside) {
    struct Case {
        Vector2 p;
        bool in;
    } cases[] = {{{0.9f, -0.9f}, true}, {{1, 0}, false}, {{0, -1}, false}, {{-0.99f, 0.99f}, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        EXPECT_EQ(TouchDrag2D::Grabs({0, 0}, {1, 1}, c.p), c.in);
    }
}

TEST_F(DragPoolTest, AFingerDragsUntilItLifts) {
    TouchDrag2D& d = Draggable("Piece", {0.1f, 0.1f}, false);
    Frames(1);
    Input::InjectTouch(1, At(0.05f, 0.02f), true);
    Frames(1);
    ASSERT_TRUE(d.isBeingDragged);
    // The offset is the piece minus the finger: 0 - 0.05 = -0.05.
    EXPECT_NEAR(d.offset.x, -0.05f, 1e-3);
    // Far outside the grab area it keeps following, with the grab offset.
    Input::InjectTouch(1, At(0.45f, 0.5f), false);
    Frames(1);
    // Finger plus offset: 0.45 - 0.05 = 0.4 across and 0.5 - 0.02 = 0.48 up.
    EXPECT_NEAR(d.transform().position().x, 0.4f, 2e-3);
    EXPECT_NEAR(d.transform().position().y, 0.48f, 2e-3);
    Input::InjectTouchEnd(1, At(0.45f, 0.5f));
    Frames(1);
    EXPECT_FALSE(d.isBeingDragged);
    EXPECT_EQ(d.touch_id, -1);
}

// A blocked axis is held at X or Y: the piece ends at 0.3, -0.2, neither at the origin where it
// was made nor under the finger at 0.4, 0.6.
TEST_F(DragPoolTest, BlockedAxesStayPut) {
    TouchDrag2D& d = Draggable("Piece", {0.2f, 0.2f}, false);
    d.blockX = d.blockY = true;
    d.X = 0.3f;
    d.Y = -0.2f;
    Frames(1);
    Input::InjectTouch(1, At(0, 0), true);
    Frames(1);
    Input::InjectTouch(1, At(0.4f, 0.6f), false);
    Frames(1);
    EXPECT_NEAR(d.transform().position().x, 0.3f, 1e-4);
    EXPECT_NEAR(d.transform().position().y, -0.2f, 1e-4);
}

TEST_F(DragPoolTest, TheTouchTableLetsOneObjectTakeAFinger) {
    world().Create("Touches").Add<TouchDrag2D_manager>();
    TouchDrag2D& a = Draggable("A", {0.2f, 0.2f}, true);
    TouchDrag2D& b = Draggable("B", {0.2f, 0.2f}, true);
    Frames(1);
    Input::InjectTouch(1, At(0.01f, 0.01f), true);
    Frames(1);
    // Both pieces lie under the finger, so unequal flags mean exactly one took it; which one is
    // left open.
    EXPECT_NE(a.isBeingDragged, b.isBeingDragged);
    ASSERT_TRUE(TouchDrag2D_manager::_manager);
    // The finger's id is 1 but slot 0 is held: the table goes by a touch's place in the list, not
    // by its id.
    EXPECT_TRUE(TouchDrag2D_manager::_manager->Held(0));
    Input::InjectTouchEnd(1, At(0.01f, 0.01f));
    Frames(1);
    EXPECT_FALSE(TouchDrag2D_manager::_manager->Held(0));
    // Indices past the table are never taken by an object that uses it.
    EXPECT_TRUE(TouchDrag2D_manager::_manager->Held(13));
}

TEST_F(DragPoolTest, ASecondTouchTableRemovesItself) {
    auto& first = world().Create("T1").Add<TouchDrag2D_manager>();
    world().Create("T2").Add<TouchDrag2D_manager>();
    Frames(2);
    EXPECT_EQ(TouchDrag2D_manager::_manager.get(), &first);
    // Slots run from 0 to 12, which makes 13 the first index past the table.
    EXPECT_EQ(first.touch_states.size(), 13u);
}

TEST_F(DragPoolTest, PointerDragKeepsTheOffsetAndStopsTheBody) {
    GameObject& go = world().Create("Card");
    auto& body = go.Add<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto& s = go.Add<SimpleDragScript>();
    Frames(1);
    s.SetDragEnabled(0);
    // The press at 0.1, 0.1 is kept even while dragging is off. Once it is on, the drag to 0.5,
    // 0.3 uses that offset and lands at 0.4, 0.2.
    s.OnPointerDown({0, {}, {0.1f, 0.1f, 0}});
    s.OnPointerDrag({0, {}, {0.5f, 0.5f, 0}});
    EXPECT_FALSE(s.isDragging);  // off: the press is noted, nothing moves
    EXPECT_NEAR(go.transform().position().x, 0, 1e-5);
    s.SetDragEnabled(1);
    s.OnPointerDrag({0, {}, {0.5f, 0.3f, 0}});
    EXPECT_TRUE(s.isDragging);
    EXPECT_NEAR(go.transform().position().x, 0.4f, 1e-5);
    EXPECT_NEAR(go.transform().position().y, 0.2f, 1e-5);
    // The body is given a speed first, so that the zero read after the release comes from
    // OnPointerUp.
    body.set_velocity({1, 1});
    s.OnPointerUp({});
    EXPECT_FALSE(s.isDragging);
    EXPECT_EQ(body.velocity().x, 0);
}

TEST_F(DragPoolTest, PoolSizeDependsOnFillingAtStart) {
    for (bool fill : {false, true}) {
        SCOPED_TRACE(fill ? "filled at start" : "grown on demand");
        GameObject& owner = world().Create("Pool");
        GameObject& tpl = world().Create("Spark", &owner.transform());
        auto& pool = owner.Add<OBJpool>();
        pool.obj_to_pool = Ref<GameObject>(tpl);
        // The copy function, limit and fill flag must be in place before the first frame, when a
        // pool that fills at start makes its copies.
        pool.make_copy = [this](Transform* parent) -> GameObject& { return world().Create("Spark", parent); };
        pool.maxOBJ = 5;
        pool.pool_at_start = fill;
        Frames(1);
        EXPECT_FALSE(tpl.activeSelf());
        // The loop ends when the pool has nothing left to give; the bound of 10 stops it if that
        // never happens.
        int handed = 0;
        while (pool.GetUnactive() && handed < 10) ++handed;
        // With the same limit of 5, a pool filled at start hands out five objects and one grown on
        // demand four.
        EXPECT_EQ(handed, fill ? 5 : 4);
        // One switched off comes back first.
        pool.pool[2]->SetActive(false);
        EXPECT_EQ(pool.GetUnactive(), pool.pool[2].get());
        // The template is a child of the owner and goes with it; the frame lets the removal finish
        // before the next round.
        Destroy(owner);
        Frames(1);
    }
}

TEST_F(DragPoolTest, TrailDropsCopiesOnlyWhileMoving) {
    GameObject& go = world().Create("Comet");
    GameObject& tpl = world().Create("Dust");
    auto& body = go.Add<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto& pool = go.Add<OBJpool>();
    pool.obj_to_pool = Ref<GameObject>(tpl);
    pool.make_copy = [this](Transform* parent) -> GameObject& { return world().Create("Dust", parent); };
    // Well above the handful of drops expected, so the limit does not hold the trail back.
    pool.maxOBJ = 20;
    auto& trail = go.Add<OBJtrail2D>();
    trail.trail_rate = 0.1f;
    Frames(1);
    // Long enough for five drops at a rate of 0.1, had the object been moving.
    Seconds(0.55);
    EXPECT_EQ(pool.pool.size(), 1u);  // standing still: nothing dropped
    body.set_velocity({1, 0});
    Seconds(0.5);
    int active = 0;
    for (auto& o : pool.pool) active += o && o->activeSelf();
    // Half a second at 0.1 per drop makes about five; one either way allows for where the frames
    // fall.
    EXPECT_GE(active, 4);
    EXPECT_LE(active, 6);
}

TEST_F(DragPoolTest, DriftersEnterFromTheScreensEdges) {
    // Half the width and half the height, measured from the centre: the top edge is at 1.15 and
    // the right one at 0.65.
    const Vector3 screen{0.65f, 1.15f, 0};
    struct Case {
        int edge;
        float along;
        Vector3 at;
    } cases[] = {{0, 0.3f, {0.3f, 1.15f, 0}},
                 {1, 0.2f, {0.2f, -1.15f, 0}},
                 {2, 0.5f, {0.65f, 0.5f, 0}},
                 {3, 0.1f, {-0.65f, 0.1f, 0}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.edge);
        // Edges 0 to 3 are top, bottom, right and left, and the second argument is the position
        // along that edge. The speed stays 2 whichever way the drifter heads.
        auto l = BixPool_obj::LaunchFrom(c.edge, c.along, {0, 0}, 2, screen);
        EXPECT_NEAR(l.position.x, c.at.x, 1e-5);
        EXPECT_NEAR(l.position.y, c.at.y, 1e-5);
        EXPECT_NEAR(std::sqrt(l.velocity.x * l.velocity.x + l.velocity.y * l.velocity.y), 2, 1e-4);
        // Heading inward, toward the target.
        EXPECT_LT(l.velocity.x * l.position.x + l.velocity.y * l.position.y, 0);
    }
    // 0.7 is past the half width of 0.65, while 0.6 and -1.1 are both within bounds.
    EXPECT_TRUE(BixPool_obj::Outside({0.7f, 0, 0}, screen));
    EXPECT_FALSE(BixPool_obj::Outside({0.6f, -1.1f, 0}, screen));
}

TEST_F(DragPoolTest, ADrifterComesBackAfterLeaving) {
    GameObject& go = world().Create("Bubble");
    auto& body = go.Add<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto& d = go.Add<BixPool_obj>();
    d.update_time = 0.2f;
    Frames(1);
    EXPECT_GT(d.screen.x, 0);
    Vector3 p = go.transform().position();
    // Right half of the top or bottom edge, or upper half of a side.
    EXPECT_TRUE(p.x >= 0 || p.y >= 0);
    // The start lies on an edge: a push of 0.1 percent takes it outside, or it is already within
    // 0.0001 of the border.
    EXPECT_TRUE(BixPool_obj::Outside(p * 1.001f, d.screen) || std::abs(p.x) >= d.screen.x - 1e-4f ||
                std::abs(p.y) >= d.screen.y - 1e-4f);
    go.transform().set_position({d.screen.x * 3, 0, 0});
    // With no speed left the object cannot drift back by itself, so its return and its new
    // velocity must come from a relaunch.
    body.set_velocity({0, 0});
    // Longer than the update_time of 0.2, so at least one check falls within the wait.
    Seconds(0.3);
    Vector3 back = go.transform().position();
    // The extra fifth leaves room for a start on the edge, far short of the three half widths it
    // was moved to.
    EXPECT_LE(std::abs(back.x), d.screen.x * 1.2f);
    Vector2 v = body.velocity();
    EXPECT_GT(v.x * v.x + v.y * v.y, 0);
}

}  // namespace
}  // namespace bix::test
