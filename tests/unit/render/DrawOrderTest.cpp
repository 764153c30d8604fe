// Camera conversions and the order, clipping and fading of what the renderer draws.
#include "RenderFixture.h"
#include "platform/render/AlphaGroup.h"
#include "platform/render/Clip.h"
#include "platform/render/Shape.h"
#include "platform/render/UIRoot.h"

namespace bix::test {
namespace {

// Tall screens get a larger view: a height-to-width ratio of 16:9 or less gives 1.0 here, while
// ratios of 2 and about 2.17 both give 1.12.
TEST(CameraSize, HalfHeightFollowsAspect) {
    struct Case {
        int w, h;
        float half;
    } cases[] = {
        {540, 960, 1.0f}, {1080, 1920, 1.0f}, {1080, 2340, 1.12f}, {500, 1000, 1.12f}, {1000, 1000, 1.0f}};
    for (auto& c : cases) {
        Screen::OverrideSize(c.w, c.h);
        EXPECT_FLOAT_EQ(WorldView::Current().halfHeight, c.half) << c.w << "x" << c.h;
    }
    // The override is static state, so it must not be left at the last case's size for the tests
    // that follow.
    Screen::OverrideSize(0, 0);
}

TEST_F(RenderTest, WorldAndScreenPointsRoundTrip) {
    GameObject& cam = MakeCamera();
    cam.transform().localPosition = {3, -2, -10};
    Frame();
    Camera* c = Camera::main();
    ASSERT_NE(c, nullptr);
    // 400 px high, half-height 1: 200 px per unit; the camera centre is the screen centre.
    EXPECT_FLOAT_EQ(c->pixelsPerUnit(), 200.0f);
    // The camera sits at (3, -2), so that point lands in the middle of the 240 x 400 view. Half a
    // unit right and one unit up adds 100 and 200 pixels, giving (220, 400).
    Vector2 s = c->WorldToScreenPoint({3, -2, 0});
    EXPECT_FLOAT_EQ(s.x, 120);
    EXPECT_FLOAT_EQ(s.y, 200);
    Vector2 top = c->WorldToScreenPoint({3.5f, -1, 0});
    EXPECT_FLOAT_EQ(top.x, 220);
    EXPECT_FLOAT_EQ(top.y, 400);
    // The bottom-left pixel is 120 / 200 = 0.6 units left of the camera and 1 unit below it, so
    // (2.4, -3). The z result is 0, not the camera's -10.
    Vector3 w = c->ScreenToWorldPoint({0, 0});
    EXPECT_FLOAT_EQ(w.x, 2.4f);
    EXPECT_FLOAT_EQ(w.y, -3.0f);
    EXPECT_FLOAT_EQ(w.z, 0.0f);
}

TEST_F(RenderTest, OverlapsDrawBySpaceLayerOrderThenTree) {
    MakeCamera();
    World& w = World::Get();
    // The squares are never moved, so they all cover the centre pixel, and its colour tells which
    // was drawn last.
    auto square = [&](const char* name, Color c, Transform* parent = nullptr) -> Shape& {
        GameObject& go = w.Create(name, parent);
        return go.Add<Shape>(Shape::Kind::Rect, Vector2{0.5f, 0.5f}, c);
    };
    Shape& red = square("Red", {1, 0, 0, 1});
    Shape& green = square("Green", {0, 1, 0, 1});
    Frame();
    EXPECT_TRUE(Near(Pixel(120, 200), {0, 1, 0, 1})) << "later sibling on top: " << Str(Pixel(120, 200));

    red.sortingOrder = 5;
    Frame();
    EXPECT_TRUE(Near(Pixel(120, 200), {1, 0, 0, 1})) << "higher order on top";

    // Settings build up from step to step: red still has order 5 here, so green can win only
    // through its layer.
    green.sortingLayer = 1;
    Frame();
    EXPECT_TRUE(Near(Pixel(120, 200), {0, 1, 0, 1})) << "layer beats order";

    // Anything under the UI root draws over the world, whatever its order.
    GameObject& ui = w.Create("UI Root");
    ui.Add<UIRoot>();
    GameObject& blue = w.Create("Blue", &ui.transform());
    Shape& b = blue.Add<Shape>(Shape::Kind::Rect, Vector2{200, 200}, Color{0, 0, 1, 1});
    // Layer and order are set below those of both world squares, so only the UI space can put blue
    // on top.
    b.sortingLayer = -1;
    b.sortingOrder = -100;
    Frame();
    EXPECT_TRUE(Near(Pixel(120, 200), {0, 0, 1, 1}));
    // 200 UI units on a 400 px screen are 41.7 px: the square ends inside 30 px of the centre.
    EXPECT_TRUE(Near(Pixel(120, 240), {0, 1, 0, 1})) << Str(Pixel(120, 240));

    // Hiding the blue object brings back green, the winner among the world squares.
    blue.SetActive(false);
    Frame();
    EXPECT_TRUE(Near(Pixel(120, 200), {0, 1, 0, 1}));
}

// At 200 pixels per unit the clip spans x 70 to 170 and y 150 to 250. The child is 400 pixels wide
// and high, so without the clip it would cover both of the outside points tested.
TEST_F(RenderTest, ClipAndAlphaGroupApplyToChildren) {
    MakeCamera();
    World& w = World::Get();
    GameObject& panel = w.Create("Panel");
    panel.Add<Clip>().size = {0.5f, 0.5f};  // 100 x 100 px around the centre
    GameObject& big = w.Create("Big", &panel.transform());
    big.Add<Shape>(Shape::Kind::Rect, Vector2{2, 2}, Color{1, 1, 1, 1});
    Frame();
    EXPECT_TRUE(Near(Pixel(120, 200), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(Pixel(120, 290), {0, 0, 0, 1})) << "outside the clip: " << Str(Pixel(120, 290));
    EXPECT_TRUE(Near(Pixel(30, 200), {0, 0, 0, 1}));

    // The group sits on the parent, yet the child fades: white at half alpha over the black
    // background reads as 0.5 grey.
    panel.Add<AlphaGroup>().alpha = 0.5f;
    Frame();
    EXPECT_TRUE(Near(Pixel(120, 200), {0.5f, 0.5f, 0.5f, 1}, 0.04f)) << Str(Pixel(120, 200));
}

TEST_F(RenderTest, CircleIsRoundAndTinted) {
    MakeCamera();
    GameObject& go = World::Get().Create("Dot");
    go.Add<Shape>(Shape::Kind::Circle, Vector2{1, 1}, Color{1, 0.5f, 0, 1});  // radius 100 px
    Frame();
    EXPECT_TRUE(Near(Pixel(120, 200), {1, 0.5f, 0, 1}));
    // This point is 95 pixels above the centre, just inside the radius of 100. The point tested
    // next is 90 pixels off on both axes, about 127 away, so it is outside the disc but inside its
    // bounding square.
    EXPECT_TRUE(Near(Pixel(120, 295), {1, 0.5f, 0, 1}));
    // The square's corner lies outside the disc.
    EXPECT_TRUE(Near(Pixel(30, 110), {0, 0, 0, 1})) << Str(Pixel(30, 110));
}

}  // namespace
}  // namespace bix::test
