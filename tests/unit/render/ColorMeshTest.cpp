// Vertex colours blend across a mesh's faces, through the object's transform.
#include "RenderFixture.h"
#include "platform/render/ColorMesh.h"

namespace bix::test {
namespace {

TEST_F(RenderTest, QuadCornersKeepTheirColoursAndTheMiddleBlends) {
    MakeCamera();
    GameObject& go = World::Get().Create("Quad");
    ColorMesh& m = ColorMesh::AddQuad(go, {1.2f, 2});  // covers the whole 240 x 400 view
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    m.colors = {red, green, blue, white};  // bottom-right, top-right, bottom-left, top-left
    Frame();
    // Screen points, bottom-left origin.
    EXPECT_TRUE(Near(Pixel(238, 1), red, 0.06f)) << Str(Pixel(238, 1));
    EXPECT_TRUE(Near(Pixel(238, 398), green, 0.06f)) << Str(Pixel(238, 398));
    EXPECT_TRUE(Near(Pixel(1, 1), blue, 0.06f)) << Str(Pixel(1, 1));
    EXPECT_TRUE(Near(Pixel(1, 398), white, 0.06f)) << Str(Pixel(1, 398));
    // The centre lies on the diagonal from bottom-left to top-right: half blue, half green.
    Color mid = Pixel(120, 200);
    EXPECT_TRUE(Near(mid, {0, 0.5f, 0.5f, 1}, 0.08f)) << "a blend, not a corner: " << Str(mid);

    // The tint multiplies, and moving the object moves the mesh.
    m.color = {1, 1, 1, 1};
    go.transform().localPosition = {0.6f, 0, 0};
    go.transform().localScale = {0.5f, 0.5f, 1};
    Frame();
    EXPECT_TRUE(Near(Pixel(10, 200), {0, 0, 0, 1})) << "left half now uncovered: " << Str(Pixel(10, 200));

    // A face naming a vertex that does not exist draws nothing rather than reading past the list.
    go.transform().localPosition = {};
    go.transform().localScale = {1, 1, 1};
    m.triangles = {0, 1, 7};
    Frame();
    EXPECT_TRUE(Near(Pixel(120, 200), {0, 0, 0, 1})) << Str(Pixel(120, 200));
}

}  // namespace
}  // namespace bix::test
