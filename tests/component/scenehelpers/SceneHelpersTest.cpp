// The small scene helpers: their edge cases as the screens and slides rely on them.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "core/ui/AnchorToScreen.h"
#include "core/ui/AnimAnimator.h"
#include "core/ui/AnimTrigger.h"
#include "core/ui/MeshGroup.h"
#include "core/ui/Rotate2D.h"
#include "core/ui/SVG_Fade.h"
#include "core/ui/SVGgetMesh.h"
#include "core/ui/SimpleChangeActive.h"
#include "core/ui/TextMeshWrapper.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorMesh.h"
#include "platform/render/Label.h"
#include "platform/render/Screen.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Steps small UI helper components through the world's frames and checks the state they leave
// behind. Most cases build a few GameObjects, set the helper's public fields by hand in place of a
// scene, run Frames and then read the Animator, Label, Shape, transform or ColorMesh it works on.
// The two animation cases share the controller parsed from this text, in which PRESS leads from
// the looping Idle to Press and nothing leads back. Word wrapping is checked through a static
// function instead, and the anchor case changes the screen size and has to put it back.
constexpr const char* kPress = R"({
  "parameters": {"PRESS": "trigger", "A": "trigger", "B": "trigger"},
  "layers": [{"default": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                                            {"name": "Press", "length": 5}],
              "transitions": [{"from": "Idle", "to": "Press", "when": {"param": "PRESS"}}]}]
})";

// Parses a new controller on each call. A parse error is reported with the parser's message but
// the test goes on, because a fatal ASSERT cannot be used in a function that returns a value.
std::shared_ptr<const AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>();
    std::string err;
    EXPECT_TRUE(AnimatorController::FromText(kPress, *c, &err)) << err;
    return c;
}

class SceneHelpersTest : public GameFixture {};

TEST_F(SceneHelpersTest, AnimTriggerRespectsTheModalLock) {
    Bix& b = MakeProfile();
    // A button fires when its own level equals the lock and stays quiet when the lock is higher:
    // level 1 fires under lock 1 but not under lock 3. No row has a level above the lock.
    struct Case {
        int popup_b, lock;
        bool fires;
    } cases[] = {{0, 0, true}, {0, 1, false}, {1, 1, true}, {1, 3, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.popup_b << " over lock " << c.lock);
        GameObject& go = world().Create("Button");
        auto& a = go.Add<Animator>(Controller());
        auto& t = go.Add<AnimTrigger>();
        t.popup_b = c.popup_b;
        b.popup_block = c.lock;
        Frames(1);
        t.TRIGGER();
        Frames(1);
        EXPECT_EQ(a.IsInState("Press"), c.fires);
        // Each row uses its own button, so the old one is removed and given a frame to go before
        // the next is created.
        Destroy(go);
        Frames(1);
    }
}

TEST_F(SceneHelpersTest, AnimAnimatorFiresOncePerRisingEdge) {
    GameObject& go = world().Create("Rig");
    auto& a = go.Add<Animator>(Controller());
    auto& aa = go.Add<AnimAnimator>();
    aa.anim = Ref<Animator>(a);
    aa.TRIG1 = "PRESS";
    int fired = 0;
    // Steps one frame and counts an entry into Press, then puts the animator back in Idle. Press
    // has no transition out, so without the Play each later frame would count the same entry
    // again.
    auto count = [&] {
        Frames(1);
        if (a.IsInState("Press")) {
            ++fired;
            a.Play("Idle");
        }
    };
    aa.goTrig1 = true;
    for (int i = 0; i < 10; ++i) count();  // held high: one trigger
    // The helper needs a frame with the flag low before it can see another edge. Ten high frames
    // give one entry, the low frame none and the next five one more, hence 2.
    aa.goTrig1 = false;
    count();
    aa.goTrig1 = true;
    for (int i = 0; i < 5; ++i) count();
    EXPECT_EQ(fired, 2);
}

TEST_F(SceneHelpersTest, WrapperSplitsAtWordsAndBreaksLongWords) {
    // Every character prints 10 units wide: a half-width of 50 fits ten characters.
    auto measure = [](const std::string& s) {
        // The width is that of the longest line, since a newline resets the run: "one two\nthree"
        // measures seven characters, or 70.
        size_t longest = 0, run = 0;
        for (char ch : s) {
            run = ch == '\n' ? 0 : run + 1;
            longest = std::max(longest, run);
        }
        return static_cast<float>(longest) * 10;
    };
    // The half-width of 50 allows lines of 100. "three four" is exactly ten characters, yet it
    // breaks because the space after "four" would make eleven. The 26 letters have no space to
    // break at and are cut into 10, 10 and 6.
    struct Case {
        const char* text;
        const char* wrapped;
    } cases[] = {
        {"one two three four", "one two\nthree\nfour"},  // a line is measured with its trailing space
        {"ab cd ef gh", "ab cd ef\ngh"},
        {"short", "short"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghij\nklmnopqrst\nuvwxyz"},
    };
    for (auto& c : cases) EXPECT_EQ(TextMeshWrapper::Wrap(c.text, 50, measure), c.wrapped) << c.text;
}

TEST_F(SceneHelpersTest, WrapperWithoutWidthLeavesTheLocalisedText) {
    GameObject& go = world().Create("Text");
    auto& l = go.Add<Label>("a long sentence that would need wrapping", 40.0f);
    auto& w = go.Add<TextMeshWrapper>();
    w.UseLocalizedText = true;
    // A MaxWidth of 0 turns wrapping off. NeedsLayout must be cleared all the same, or the wrapper
    // would stay pending with nothing to do.
    w.MaxWidth = 0;
    Frames(2);
    EXPECT_EQ(l.text(), "a long sentence that would need wrapping");
    EXPECT_FALSE(w.NeedsLayout);
}

TEST_F(SceneHelpersTest, FadeLoopsBetweenItsBoundsOrHidesAtTheBottom) {
    GameObject& go = world().Create("Glow");
    auto& s = go.Add<Shape>(Shape::Kind::Circle, Vector2{1, 1}, Color::white());
    auto& f = go.Add<SVG_Fade>();
    f.fade_out = true;
    f.min_fade = 0.2f;
    f.max_fade = 0.8f;
    f.rate = 1;
    f.loop = true;
    float lo = 1, hi = 0;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        lo = std::min(lo, s.alpha());
        // The shape starts at white's full alpha, above max_fade, so the first frames are left out
        // of the maximum; they could put hi near 1 instead of 0.8.
        if (i > 60) hi = std::max(hi, s.alpha());
    }
    EXPECT_NEAR(lo, 0.2f, 0.03f);
    EXPECT_NEAR(hi, 0.8f, 0.03f);

    f.loop = false;
    f.deactivate_on_fade_out = true;
    // The loop may have stopped in either direction after 300 frames, so both flags are set to
    // make this last fade run downwards.
    f.fade_in = false;
    f.fade_out = true;
    Frames(120);
    EXPECT_FALSE(go.activeSelf());
    EXPECT_FLOAT_EQ(s.alpha(), 0.8f);  // ready to fade in again from the top
}

TEST_F(SceneHelpersTest, AnchorToTheTopRightCorner) {
    Screen::OverrideSize(540, 960);
    world().Create("Main Camera").Add<Camera>();
    // The anchor's fields are set inside the batch because the position is read straight after
    // EndBatch, with no frame in between.
    world().BeginBatch();
    GameObject& go = world().Create("Corner");
    auto& a = go.Add<AnchorToScreen>();
    a.horizontal = 1;
    // Minus one means the top here, as the positive y expected below shows. Both offsets are
    // positive and both move the object inwards from its corner.
    a.vertical = -1;
    a.horizontal_offset = 0.5f;
    a.vertical_offset = 0.5f;
    world().EndBatch();
    Vector3 p = go.transform().position();
    // A 540 by 960 screen puts the corner at x 540 / 960 = 0.5625 and y 1; half a unit inwards
    // leaves (0.0625, 0.5).
    EXPECT_NEAR(p.x, 0.5625f - 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, 1.0f - 0.5f, 1e-4f);
    // The size is set through a static function and not on this test's world, so it is undone here
    // for the tests that follow.
    Screen::OverrideSize(0, 0);
}

TEST_F(SceneHelpersTest, ChangeActiveFlipsByWhatTheSceneShows) {
    GameObject& parent = world().Create("Parent");
    GameObject& shown = world().Create("Shown");
    GameObject& child = world().Create("Child", &parent.transform());
    parent.SetActive(false);  // the child is active itself but not in the scene
    GameObject& host = world().Create("Host");
    auto& c = host.Add<SimpleChangeActive>();
    c.L_Targets = {Ref<GameObject>(shown), Ref<GameObject>(child)};
    // The choice goes by what is visible, not by activeSelf. The child is hidden by its parent, so
    // it counts as off and is switched on, which leaves its own flag true; flipping activeSelf
    // would have made it false.
    c.ChangeState();
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_TRUE(child.activeSelf());
    c.ApagarTodo();
    EXPECT_FALSE(child.activeSelf());
}

TEST_F(SceneHelpersTest, Rotate2DSwingsBetweenItsAngles) {
    GameObject& go = world().Create("Sign");
    auto& r = go.Add<Rotate2D>();
    r.o_angle = 10;
    r.x_angle = 40;
    r.angular_speed = 60;
    // The extremes are taken from the first frame on, so a sample left at rotation 0, outside the
    // swing, would pull lo down and fail the check.
    float lo = 360, hi = 0;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        float z = go.transform().localEulerAngles.z;
        lo = std::min(lo, z);
        hi = std::max(hi, z);
    }
    EXPECT_NEAR(lo, 10, 1.5f);
    EXPECT_NEAR(hi, 40, 1.5f);
}

TEST_F(SceneHelpersTest, SvgMeshTakesTheDrawingsRectangleAndAGroupMergesWhereEachStands) {
    GameObject& group = world().Create("Group");
    group.transform().localPosition = {1, 0, 0};
    GameObject& a = world().Create("A", &group.transform());
    a.transform().localPosition = {0, 2, 0};
    Sprite& art = a.Add<Sprite>("", Vector2{2, 4});
    art.color = Color(1, 0, 0, 1);
    // With the aspect free, the rectangle stays the full 2 by 4 that the corner check below
    // expects.
    art.preserveAspect = false;
    a.Add<SVGgetMesh>().svg = Ref<Sprite>(art);
    GameObject& b = world().Create("B", &group.transform());
    b.transform().localPosition = {-3, 0, 0};
    b.transform().localScale = {2, 2, 1};
    ColorMesh& quad = ColorMesh::AddQuad(b, {1, 1}, Color::white());
    quad.color = Color(0, 0, 1, 1);
    Frames(1);
    ColorMesh* fromSvg = a.GetComponent<ColorMesh>();
    ASSERT_NE(fromSvg, nullptr);
    // A 2 by 4 rectangle around the origin has corners at x ±1 and y ±2, listed right before left
    // and bottom before top. The merged checks below rely on this order.
    EXPECT_EQ(fromSvg->vertices, (std::vector<Vector2>{{1, -2}, {1, 2}, {-1, -2}, {-1, 2}}));
    EXPECT_EQ(fromSvg->colors[0], art.color);

    // The group is added after the frame in which the drawing got its mesh, so both children have
    // a ColorMesh to merge.
    group.Add<MeshGroup>();
    Frames(1);
    ColorMesh* merged = group.GetComponent<ColorMesh>();
    ASSERT_NE(merged, nullptr);
    // Two quads give 2 × 4 corners and 2 × 6 indices. The size check is fatal because corners are
    // read by index below.
    ASSERT_EQ(merged->vertices.size(), 8u);
    EXPECT_EQ(merged->triangles.size(), 12u);
    // A's corners moved up by its place; B's doubled around its place.
    EXPECT_EQ(merged->vertices[1], Vector2(1, 4));
    // Merged corners are in the group's own space, so its offset of (1, 0) does not appear. B's
    // first corner (0.5, -0.5) doubles to (1, -1) and moves by -3 to (-2, -1).
    EXPECT_EQ(merged->vertices[4], Vector2(-2, -1));
    // B's first index, 0 in its own quad, is raised by the four corners of A that come before it.
    EXPECT_EQ(merged->triangles[6], 4);
    EXPECT_EQ(merged->colors[4], Color(0, 0, 1, 1)) << "each part's tint is kept";
    EXPECT_FALSE(fromSvg->enabled());
    EXPECT_FALSE(quad.enabled()) << "the parts no longer draw on their own";
}

}  // namespace
}  // namespace bix::test
