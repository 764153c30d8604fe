// The still bottom of a frame drawn from a texture composed once: the same pixels as drawing it, frame
// after frame, while the top moves, and composed again as soon as something under the top changes.
#include "RenderFixture.h"
#include "platform/anim/TweenPosition.h"
#include "platform/render/AlphaGroup.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"

namespace bix::test {
namespace {

class StillPrefixTest : public RenderTest {
protected:
    // A page (a drawing, text, a clipped and a faded row) under a dim, a panel sliding in over them.
    void Build() {
        World& w = World::Get();
        MakeCamera(Color::FromHex("#87C5E8"));
        GameObject& root = w.Create("UI Root");
        root.Add<UIRoot>();
        auto add = [&](const char* name, Vector3 at, Transform* parent = nullptr) -> GameObject& {
            GameObject& go = w.Create(name, parent ? parent : &root.transform());
            go.transform().localPosition = at;
            return go;
        };
        add("Card", {-100, 300, 0}).Add<Sprite>("Menu/Games/card.svg", Vector2{400, 450});
        page = &add("Title", {0, 700, 0}).Add<Label>("Juegos", 80, Color::FromHex("#1B1733"));
        GameObject& row = add("Row", {0, -200, 0});
        row.Add<Clip>().size = {600, 160};
        add("Wide", {100, 0, 0}, &row.transform())
            .Add<Shape>(Shape::Kind::Rect, Vector2{900, 120}, Color::FromHex("#F2B134"));
        GameObject& faded = add("Faded", {0, -500, 0});
        faded.Add<AlphaGroup>().alpha = 0.6f;
        add("Ball", {0, 0, 0}, &faded.transform())
            .Add<Shape>(Shape::Kind::Circle, Vector2{200, 200}, Color::FromHex("#5B3FD9"));
        Sprite& dim = add("Dim", {0, 0, 0}).Add<Sprite>("UI/Pop/dim.svg", Vector2{4000, 4000});
        dim.preserveAspect = false;
        dim.color = Color(1, 1, 1, 0.62f);
        GameObject& panel = add("Panel", {0, -900, 0});
        panel.Add<Sprite>("UI/Pop/frame_small.svg", Vector2{840, 640}).preserveAspect = false;
        add("Text", {0, 0, 0}, &panel.transform()).Add<Label>("Hola", 60, Color::FromHex("#1B1733"));
        auto& slide = panel.Add<TweenPosition>();
        slide.from = {0, -900, 0};
        slide.to = {0, 0, 0};
        slide.duration = 0.5f;
        slide.PlayForward();
    }
    // Each frame's pixels over 45 frames; at frame 20 the page's title changes under the dim.
    std::vector<std::vector<uint32_t>> Run(bool compose) {
        Renderer::Get()->composeStill = compose;
        Build();
        std::vector<std::vector<uint32_t>> frames;
        for (int i = 0; i < 45; ++i) {
            if (i == 20) page->set_text("Juegos!");
            Frame();
            frames.push_back(Renderer::Get()->ReadFrame());
            composed.push_back(Renderer::Get()->lastComposed());
        }
        return frames;
    }
    Label* page = nullptr;
    std::vector<size_t> composed;
};

TEST_F(StillPrefixTest, TheStillBottomComposedOnceLooksAsDrawingItEveryFrame) {
    auto drawn = Run(false);
    World::Get().DestroyAll();
    Frame();
    composed.clear();
    auto fromTexture = Run(true);
    ASSERT_EQ(drawn.size(), fromTexture.size());
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_TRUE(drawn[i] == fromTexture[i]) << "frame " << i;
    // The page and the dim (the card, the title, the row's bar, the ball and the dim: five drawables)
    // come from the texture once they held still, but not on the frame the title changed, nor the next.
    EXPECT_EQ(composed[10], 5u);
    EXPECT_EQ(composed[20], 0u);
    EXPECT_EQ(composed[21], 0u);
    EXPECT_EQ(composed[30], 5u);
}

}  // namespace
}  // namespace bix::test
