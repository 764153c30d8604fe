// A stroke covers its line at its width, with round joins and ends, and nothing else.
#include "RenderFixture.h"
#include "platform/render/Stroke.h"

namespace bix::test {
namespace {

// The view is 240 x 400 pixels, 200 pixels a unit, the origin at pixel (120, 200).
TEST_F(RenderTest, AStrokeCoversItsLineWithRoundJoinsAndEnds) {
    MakeCamera();
    GameObject& go = World::Get().Create("Line");
    Stroke& s = go.Add<Stroke>();
    s.width = 0.1f;  // 20 pixels
    s.points = {{-0.5f, 0}, {0, 0}, {0, 0.5f}};
    Frame();
    const Color white = Color::white(), black = Color::black();
    struct Case {
        int x, y;
        Color want;
        const char* what;
    } cases[] = {
        {70, 200, white, "on the first step"},
        {70, 212, black, "beyond its half width"},
        {120, 260, white, "on the second step"},
        {133, 260, black, "beside the second step"},
        {126, 194, white, "the outer corner, filled by the round join"},
        {15, 200, white, "the round end, past the last point"},
        {7, 200, black, "beyond the round end"},
        {11, 209, black, "the corner of a square end is not drawn"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Pixel(c.x, c.y), c.want, 0.1f)) << c.what << ": " << Str(Pixel(c.x, c.y));

    // The colour tints it; moving the object moves the line.
    s.color = Color(1, 0, 0, 1);
    go.transform().localPosition = {0, -0.5f, 0};
    Frame();
    EXPECT_TRUE(Near(Pixel(70, 100), Color(1, 0, 0, 1), 0.1f)) << Str(Pixel(70, 100));
    EXPECT_TRUE(Near(Pixel(70, 200), black, 0.1f)) << Str(Pixel(70, 200));
}

TEST(StrokeGeometry, EdgeLists) {
    std::vector<Vector2> v;
    std::vector<int> t;
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::vector<Vector2> points;
        float width;
        Vector2 lo, hi;  // what the triangles cover; lo > hi: nothing
    } cases[] = {
        {"no points", {}, 4, {1, 1}, {0, 0}},
        {"no width", {{0, 0}, {1, 1}}, 0, {1, 1}, {0, 0}},
        {"one point is a dot", {{3, 3}}, 4, {1, 1}, {5, 5}},
        {"repeated points are one dot", {{3, 3}, {3, 3}, {3, 3}}, 4, {1, 1}, {5, 5}},
        {"a point that is not a number is dropped", {{nan, 0}, {2, 2}, {2, nan}}, 4, {0, 0}, {4, 4}},
        {"two points", {{0, 0}, {10, 0}}, 4, {-2, -2}, {12, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stroke::Tessellate(c.points, c.width, v, t);
        EXPECT_EQ(t.size() % 3, 0u);
        if (c.lo.x > c.hi.x) {
            EXPECT_TRUE(t.empty());
            continue;
        }
        ASSERT_FALSE(t.empty());
        Vector2 lo = v[static_cast<size_t>(t[0])], hi = lo;
        for (int i : t) {
            ASSERT_GE(i, 0);
            ASSERT_LT(i, static_cast<int>(v.size()));
            const Vector2 p = v[static_cast<size_t>(i)];
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        EXPECT_NEAR(lo.x, c.lo.x, 0.01f);
        EXPECT_NEAR(lo.y, c.lo.y, 0.1f);  // a dot's fan reaches its radius at the poles only roughly
        EXPECT_NEAR(hi.x, c.hi.x, 0.01f);
        EXPECT_NEAR(hi.y, c.hi.y, 0.1f);
    }
}

TEST(StrokeGeometry, BoundsTakeTheWidth) {
    GameObject& go = World::Get().Create("Bounds");
    Stroke& s = go.Add<Stroke>();
    Vector2 centre, size;
    EXPECT_FALSE(s.LocalBounds(centre, size));
    s.width = 2;
    s.points = {{0, 0}, {10, 4}};
    ASSERT_TRUE(s.LocalBounds(centre, size));
    EXPECT_FLOAT_EQ(centre.x, 5);
    EXPECT_FLOAT_EQ(centre.y, 2);
    EXPECT_FLOAT_EQ(size.x, 12);
    EXPECT_FLOAT_EQ(size.y, 6);
}

}  // namespace
}  // namespace bix::test
