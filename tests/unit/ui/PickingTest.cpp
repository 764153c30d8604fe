// Taps picked through the camera by sorting order, delivered as pointer events to buttons.
#include "platform/core/MethodTable.h"
#include "platform/input/Input.h"
#include "platform/input/Picker.h"
#include "platform/input/TapArea.h"
#include "platform/render/Clip.h"
#include "platform/render/Shape.h"
#include "platform/render/UIRoot.h"
#include "platform/script/ScriptHooks.h"
#include "platform/ui/Button.h"
#include "unit/render/RenderFixture.h"

namespace bix::test {
namespace {

// Builds small scenes under a test camera, then either asks Picker::Pick which object lies under a
// screen point or injects mouse input and runs frames until buttons and swipes react. Areas placed
// by the fixture feed both ways, so the pixel positions in the tests follow from their world sizes
// at 200 pixels per unit. Input is read by frame: a press, a move and a release each need a
// Frame() after them before their effect can be checked. This component is the target of the named
// click handlers and records how often it was called and with what value.
class Counter : public Component {
public:
    // The -1 tells "no value received yet" apart from the 7 that the button test passes.
    int clicks = 0, last = -1;
    void Hit() { ++clicks; }
    void HitWith(int v) {
        ++clicks;
        last = v;
    }
    const MethodTable& Methods() const override {
        // Button handlers are given by name, so the names here must match the strings passed to
        // AddOnClick. Being static, the table is built once and the returned reference stays valid
        // after the call.
        static const auto t =
            MethodTable::Of<Counter>({{"Hit", &Counter::Hit}, {"HitWith", &Counter::HitWith}});
        return t;
    }
};

// Adds a one-call way to place a tappable rectangle and to click a screen point.
class PickingTest : public RenderTest {
protected:
    // The sorting order sits on the Shape and the TapArea gets no size of its own, yet the tests
    // expect taps to follow both the rectangle's size and its order. Without a parent the object
    // is created at the top of the world.
    GameObject& Area(const char* name, Vector2 at, Vector2 size, Transform* parent = nullptr, int order = 0) {
        GameObject& go = World::Get().Create(name, parent);
        go.transform().localPosition = Vector3(at);
        go.Add<Shape>(Shape::Kind::Rect, size, Color::white()).sortingOrder = order;
        go.Add<TapArea>();
        return go;
    }
    // Press and release are in separate frames so that both are seen. One more frame runs after
    // the release, and callers check click counts after that.
    void Click(Vector2 screen) {
        Input::InjectMousePosition(screen);
        Input::InjectMouseButton(0, true);
        Frame();
        Input::InjectMouseButton(0, false);
        Frame();
        Frame();
    }
};

TEST_F(PickingTest, TopmostBySpaceOrderAndTree) {
    MakeCamera();
    // Screen 240x400: world 1.2 x 2 units, UI 1152 x 1920 units; the centre is (120, 200).
    GameObject& low = Area("Low", {0, 0}, {1, 1});
    // Covers x 70 to 170 and y 150 to 250 in pixels, wholly inside Low, so at the centre the
    // sorting order alone decides.
    GameObject& high = Area("High", {0, 0}, {0.5f, 0.5f}, nullptr, 3);
    // Its centre is 0.4 * 200 = 80 pixels to the right, so it spans x 150 to 250 and overlaps Low,
    // which ends at 220. The point at x = 205 is in both but outside High.
    GameObject& later = Area("Later", {0.4f, 0}, {0.5f, 0.5f});
    Frame();
    struct Case {
        Vector2 screen;
        const char* expected;
    } cases[] = {
        {{120, 200}, "High"},   // higher order over the bigger one under it
        {{120, 290}, "Low"},    // only the big one reaches here
        {{205, 200}, "Later"},  // same order as Low: later in the tree wins
        {{5, 5}, nullptr},
    };
    for (auto& c : cases) {
        GameObject* go = Picker::Pick(c.screen);
        EXPECT_EQ(go ? go->name : std::string("none"), c.expected ? c.expected : "none")
            << c.screen.x << "," << c.screen.y;
    }
    (void)low;
    (void)later;

    // A UI area under the same point wins over every world one.
    GameObject& root = World::Get().Create("UI Root");
    root.Add<UIRoot>();
    // An order of -50 is below every world area here, which shows that UI goes first whatever the
    // sorting orders are. Its 200 UI units are about 42 pixels, enough to cover the centre.
    Area("Overlay", {0, 0}, {200, 200}, &root.transform(), -50);
    EXPECT_EQ(Picker::Pick({120, 200})->name, "Overlay");
    // Inactive and disabled areas are not hit.
    World::Get().Find("UI Root/Overlay")->SetActive(false);
    EXPECT_EQ(Picker::Pick({120, 200})->name, "High");
    // Disables the tap area alone; the object and its Shape stay active, and the pick still falls
    // through to Low.
    high.GetComponent<TapArea>()->set_enabled(false);
    EXPECT_EQ(Picker::Pick({120, 200})->name, "Low");
    // An area shrunk to nothing (a popped-away button) covers nothing, not the whole screen.
    GameObject& gone = Area("Gone", {0.5f, 0.8f}, {0.2f, 0.2f}, nullptr, 9);
    // Order 9 is the highest among the world areas, so if the zero scale were taken as covering
    // everything, both picks below would return this object.
    gone.transform().localScale = {0, 0, 1};
    EXPECT_EQ(Picker::Pick({120, 200})->name, "Low");
    EXPECT_EQ(Picker::Pick({5, 5}), nullptr);
}

TEST_F(PickingTest, ClippedAndCircleAreas) {
    MakeCamera();
    GameObject& panel = World::Get().Create("Panel");
    panel.Add<Clip>().size = {0.5f, 0.5f};  // 100 px square around the centre
    // At 400 pixels a side this covers the whole screen, so a miss inside the screen can come from
    // the parent's clip alone.
    Area("Inside", {0, 0}, {2, 2}, &panel.transform());
    EXPECT_NE(Picker::Pick({120, 200}), nullptr);
    // 80 pixels from the centre, while the clip reaches 50.
    EXPECT_EQ(Picker::Pick({120, 280}), nullptr) << "outside the clip";

    GameObject& dot = World::Get().Create("Dot");
    // Screen y grows with world y: 200 - 0.7 * 200 = 60.
    dot.transform().localPosition = {0, -0.7f, 0};
    dot.Add<TapArea>(TapArea::Shape::Circle, Vector2{0.4f, 0.4f});  // radius 40 px at (120, 60)
    EXPECT_EQ(Picker::Pick({150, 60})->name, "Dot");
    // The point is 35 pixels off on both axes, within the square's 40, but its distance is about
    // 49.5, beyond the radius.
    EXPECT_EQ(Picker::Pick({155, 95}), nullptr) << "inside the square, outside the circle";
}

// Follows one button through press, release, a release elsewhere, disabling and enabling again,
// with the counts carried from step to step.
TEST_F(PickingTest, ButtonStatesAndHandlers) {
    MakeCamera();
    GameObject& go = Area("Button", {0, 0}, {1, 1});
    Counter& counter = World::Get().Create("Target").Add<Counter>();
    Button& b = go.Add<Button>();
    b.normal = {1, 1, 1, 1};
    b.pressed = {0.5f, 0.5f, 0.5f, 1};
    b.disabled = {0.2f, 0.2f, 0.2f, 1};
    int fnCalls = 0;
    // Three kinds of handler share one button: a named method, a named method with a bound value,
    // and a lambda. One click must run all three.
    b.AddOnClick(counter, "Hit");
    b.AddOnClick(counter, "HitWith", 7);
    b.AddOnClick([&] { ++fnCalls; });
    Frame();
    Shape* shape = go.GetComponent<Shape>();

    Input::InjectMousePosition({120, 200});
    Input::InjectMouseButton(0, true);
    Frame();
    EXPECT_EQ(b.state(), Button::State::Pressed);
    // The button shows its state by tinting the Shape on the same object.
    EXPECT_EQ(shape->color, b.pressed);
    Input::InjectMouseButton(0, false);
    Frame();
    Frame();
    EXPECT_EQ(b.state(), Button::State::Normal);
    EXPECT_EQ(shape->color, b.normal);
    // Hit and HitWith both add one, so a single click counts as 2.
    EXPECT_EQ(counter.clicks, 2);
    EXPECT_EQ(counter.last, 7);
    EXPECT_EQ(fnCalls, 1);

    // Released elsewhere: no click.
    Input::InjectMousePosition({120, 200});
    Input::InjectMouseButton(0, true);
    Frame();
    // The pointer leaves the button while the mouse is still down; the button starts at x = 20, so
    // (5, 5) is outside.
    Input::InjectMousePosition({5, 5});
    Frame();
    Input::InjectMouseButton(0, false);
    Frame();
    Frame();
    EXPECT_EQ(fnCalls, 1);

    b.set_isEnabled(false);
    // The disabled tint is expected at once, with no frame run in between.
    EXPECT_EQ(shape->color, b.disabled);
    Click({120, 200});
    EXPECT_EQ(fnCalls, 1);
    EXPECT_EQ(b.state(), Button::State::Disabled);
    b.set_isEnabled(true);
    Click({120, 200});
    EXPECT_EQ(fnCalls, 2);
}

// The script hook returns whether the tap could be made and, when it returns false, puts the
// reason into the string.
TEST_F(PickingTest, ScriptTapPressesTheColliderOrSaysWhatCoversIt) {
    MakeCamera();
    GameObject& go = Area("Button", {0, 0}, {1, 1});
    int clicks = 0;
    go.Add<Button>().AddOnClick([&] { ++clicks; });
    Frame();
    auto& hooks = ScriptHooks::Get();
    // Fatal when the hook is not set, since the lines below call it.
    ASSERT_TRUE(hooks.tap);
    std::string why;
    EXPECT_TRUE(hooks.tap(go, why)) << why;
    // As with a real click, the handler's count is read after frames have run, not straight after
    // the hook returns.
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);

    // Same centre as the button, larger and of higher order, so a pick at the button's middle
    // finds this object instead.
    Area("Cover", {0, 0}, {2, 2}, nullptr, 10);
    EXPECT_FALSE(hooks.tap(go, why));
    EXPECT_EQ(why, "covered by Cover");
    GameObject& bare = World::Get().Create("Bare");
    EXPECT_FALSE(hooks.tap(bare, why));
    EXPECT_EQ(why, "object has no tap area");
}

// Keeps the last non-zero swipe, so the result can still be read after later frames in which
// Input::swipe() is 0 again. The test resets it before each case.
class SwipeProbe : public Component {
public:
    int seen = 0;
    void Update() override {
        if (Input::swipe() != 0) seen = Input::swipe();
    }
};

// With 4.8 UI units to a pixel, 10 pixels are 48 units and too short. The drag of (60, 80) is 288
// units sideways, long enough, but it goes further up than across. The result's sign follows dx.
TEST_F(PickingTest, SwipeNeedsDistanceAndDirection) {
    MakeCamera();
    SwipeProbe& probe = World::Get().Create("Probe").Add<SwipeProbe>();
    Frame();
    // 400 px high: a swipe needs 120 UI units, 25 px, mostly sideways.
    struct Case {
        float dx, dy;
        int expected;
    } cases[] = {{-120, 0, -1}, {120, 5, 1}, {10, 0, 0}, {60, 80, 0}};
    for (auto& c : cases) {
        probe.seen = 0;
        Input::InjectMousePosition({120, 200});
        Input::InjectMouseButton(0, true);
        Frame();
        // Moved with the button held and given a frame of its own, so the drag is seen before the
        // release.
        Input::InjectMousePosition({120 + c.dx, 200 + c.dy});
        Frame();
        Input::InjectMouseButton(0, false);
        Frame();
        Frame();
        EXPECT_EQ(probe.seen, c.expected) << c.dx << "," << c.dy;
    }
}

}  // namespace
}  // namespace bix::test
