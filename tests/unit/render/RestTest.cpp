// A still screen rests: a frame that looks as the last one drawn is not drawn again, and a change of
// any kind is drawn on the very next frame, so resting never leaves a stale picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenRotation.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/SceneManager.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/input/Input.h"
#include "platform/input/TapArea.h"
#include "platform/render/DrawingCache.h"
#include "platform/render/Label.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"
#include "platform/ui/Button.h"

namespace bix::test {
namespace {

constexpr const char* kBlink = R"({
  "parameters": {"GO": "trigger"},
  "layers": [{
    "name": "Base", "default": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true},
      {"name": "Blink", "length": 0.5,
       "tracks": [{"property": "color", "keys": [[0, "#FF0000FF"], [0.5, "#FFFFFFFF"]]}]}
    ],
    "transitions": [{"from": "Idle", "to": "Blink", "when": {"param": "GO"}}]
  }]
})";

// A drawable that says nothing of what it shows.
class Opaque : public Drawable {
public:
    void Draw(RenderContext&) override {}
};

class RestTest : public RenderTest {
protected:
    void SetUp() override {
        Open(240, 400, true);
        SceneManager::Register(120, "RestA", [this](Scene& s) { Build(s, "#87C5E8"); });
        SceneManager::Register(121, "RestB", [this](Scene& s) { Build(s, "#F2B134"); });
        SceneManager::LoadScene(120);
        Frame();
    }
    void Build(Scene& s, const char* sky) {
        s.Create("Main Camera").Add<Camera>().backgroundColor = Color::FromHex(sky);
        GameObject& root = s.Create("UI Root");
        root.Add<UIRoot>();
        GameObject& title = s.Create("Title", &root.transform());
        title.transform().localPosition = {0, 600, 0};
        label = &title.Add<Label>("Bix", 90);
        GameObject& box = s.Create("Box", &root.transform());
        box.Add<Shape>(Shape::Kind::Rect, Vector2{300, 200}, Color::FromHex("#5B3FD9"));
        box.Add<TapArea>(TapArea::Shape::Box, Vector2{300, 200});
        button = &box.Add<Button>();
        tween = &box.Add<TweenPosition>();
        tween->from = {0, 0, 0};
        tween->to = {0, -300, 0};
        tween->duration = 0.5f;
        GameObject& blink = s.Create("Blink", &root.transform());
        blink.transform().localPosition = {0, -600, 0};
        blink.Add<Shape>(Shape::Kind::Rect, Vector2{200, 100}, Color::white());
        auto c = std::make_shared<AnimatorController>();
        std::string err;
        EXPECT_TRUE(AnimatorController::FromText(kBlink, *c, &err)) << err;
        animator = &blink.Add<Animator>(c);
        GameObject& sparks = s.Create("Sparks", &root.transform());
        particles = &sparks.Add<ParticleEmitter>();
        particles->rate = 0;
        particles->lifetime = 2;
        particles->radius = 20;
        particles->speed = 50;
    }
    // Frames until the screen rests; false if it never does.
    bool Settle() {
        for (int i = 0; i < 300; ++i) {
            Frame();
            if (engine_->rested()) return true;
        }
        return false;
    }
    // Whether the next frame is drawn.
    bool NextFrameDrawn() {
        uint64_t before = engine_->framesDrawn();
        Frame();
        return engine_->framesDrawn() == before + 1;
    }
    // Pixels where the screen differs from the world drawn whole from the clear.
    int Stale() {
        int w = 0, h = 0;
        std::vector<uint32_t> screen = Renderer::Get()->ReadFrame(&w, &h);
        std::vector<uint32_t> whole = Renderer::Get()->ReadFrameDrawnWhole();
        EXPECT_EQ(screen.size(), whole.size());
        if (screen.size() != whole.size()) return -1;
        int n = 0;
        for (size_t i = 0; i < screen.size(); ++i) n += screen[i] != whole[i];
        return n;
    }
    // A drawing that breathes (its scale eases up and down without end) with a drawing over it, in the
    // middle of the screen: SDL scales its copy on every frame, and most frames move no pixel.
    void Breathing(float seconds) {
        GameObject* root = World::Get().Find("UI Root");
        ASSERT_TRUE(root);
        GameObject& body = World::Get().Create("Body", &root->transform());
        body.transform().localPosition = {-150, 200, 0};
        Sprite& s = body.Add<Sprite>("UI/Pop/frame_small.svg", Vector2{700, 520});
        s.preserveAspect = false;
        auto& breathe = body.Add<TweenScale>();
        breathe.from = Vector3(1, 1, 1);
        breathe.to = Vector3(1.03f, 0.97f, 1);
        breathe.duration = seconds;
        breathe.style = TweenStyle::PingPong;
        breathe.PlayForward();
        GameObject& eye = World::Get().Create("Eye", &body.transform());
        eye.transform().localPosition = {120, 60, 0};
        eye.Add<Shape>(Shape::Kind::Circle, Vector2{90, 90}, Color::FromHex("#2B2350"));
    }
    Label* label = nullptr;
    Button* button = nullptr;
    TweenPosition* tween = nullptr;
    Animator* animator = nullptr;
    ParticleEmitter* particles = nullptr;
};

TEST_F(RestTest, AStillScreenIsDrawnOnceAndThenRests) {
    ASSERT_TRUE(Settle());
    uint64_t drawn = engine_->framesDrawn();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(engine_->framesDrawn(), drawn);
    EXPECT_TRUE(engine_->rested());
    // What is on screen is the current picture: reading it draws nothing new.
    Color sky = Pixel(5, 5);
    EXPECT_TRUE(Near(sky, Color::FromHex("#87C5E8"))) << Str(sky);
    EXPECT_EQ(engine_->framesDrawn(), drawn);
}

TEST_F(RestTest, EveryKindOfChangeIsDrawnOnTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"text", [&] { label->set_text("Bix!"); }},
        {"tap highlight",
         [&] {
             Input::InjectMousePosition({120, 200});
             Input::InjectMouseButton(0, true);
         }},
        {"tap release",
         [&] {
             Input::InjectMousePosition({120, 200});
             Input::InjectMouseButton(0, false);
         }},
        {"tween", [&] { tween->PlayForward(); }},
        {"animator", [&] { animator->SetTrigger("GO"); }},
        {"particle", [&] { particles->Emit(3); }},
        {"colour", [&] { label->color = Color::FromHex("#FF0000"); }},
        {"object hidden", [&] { label->gameObject().SetActive(false); }},
        {"object shown", [&] { label->gameObject().SetActive(true); }},
        {"scene change", [&] { SceneManager::LoadScene(121); }},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(Settle()) << "before " << c.what;
        c.change();
        if (std::string(c.what) == "scene change") {
            Frame();  // the load happens at the end of this frame; the next frame shows the scene
            EXPECT_TRUE(NextFrameDrawn()) << c.what;
            EXPECT_TRUE(Near(Pixel(5, 5), Color::FromHex("#F2B134"))) << Str(Pixel(5, 5));
            continue;
        }
        EXPECT_TRUE(NextFrameDrawn()) << c.what;
    }
}

TEST_F(RestTest, WhileSomethingMovesEveryFrameIsDrawnAndTheRestComesAfter) {
    ASSERT_TRUE(Settle());
    tween->PlayForward();
    int drawn = 0;
    for (int i = 0; i < 30; ++i) drawn += NextFrameDrawn();  // 0.5 s of a 0.5 s tween
    EXPECT_GE(drawn, 29);
    particles->Emit(4);
    drawn = 0;
    for (int i = 0; i < 60; ++i) drawn += NextFrameDrawn();  // the particles fly for 2 s
    EXPECT_EQ(drawn, 60);
    EXPECT_TRUE(Settle()) << "they die out and the screen rests again";
}

TEST_F(RestTest, ADrawingSettlesOnItsSharpRasterWhileTheScreenRests) {
    GameObject* root = World::Get().Find("UI Root");
    ASSERT_TRUE(root);
    GameObject& go = World::Get().Create("Art", &root->transform());
    Sprite& s = go.Add<Sprite>("UI/Pop/frame_small.svg", Vector2{333, 257});
    s.preserveAspect = false;
    // Stepped sizes at first, the exact raster once it held still: that later picture must be drawn.
    int drawn = 0;
    for (int i = 0; i < 10; ++i) drawn += NextFrameDrawn();
    EXPECT_GE(drawn, 2);
    EXPECT_TRUE(engine_->rested());
    int w = static_cast<int>(std::lround(333 * 400 / 1920.0)),
        h = static_cast<int>(std::lround(257 * 400 / 1920.0));
    EXPECT_TRUE(Renderer::Get()->drawings()->Holds("UI/Pop/frame_small.svg", w, h));
}

TEST_F(RestTest, ADrawableThatCannotTellWhatItShowsIsDrawnEveryFrame) {
    World::Get().Create("Odd").Add<Opaque>();
    int drawn = 0;
    for (int i = 0; i < 10; ++i) drawn += NextFrameDrawn();
    EXPECT_EQ(drawn, 10);
}

// Each frame a resting screen draws (only what changed, or nothing) shows what drawing everything
// from the clear shows, whatever changed; and a frame that moves no pixel is not drawn at all.
TEST_F(RestTest, RedrawnFramesShowWhatDrawingEverythingShows) {
    Breathing(1.2f);
    GameObject* root = World::Get().Find("UI Root");
    ASSERT_TRUE(root);
    // A gift box wobbling about its centre, under the title.
    GameObject& gift = World::Get().Create("Gift", &root->transform());
    gift.transform().localPosition = {250, -300, 0};
    gift.Add<Sprite>("UI/Pop/btn_close.svg", Vector2{200, 200});
    auto& wobble = gift.Add<TweenRotation>();
    wobble.from = Vector3(0, 0, -6);
    wobble.to = Vector3(0, 0, 6);
    wobble.duration = 0.5f;
    wobble.style = TweenStyle::PingPong;
    GameObject& extra = World::Get().Create("Extra", &root->transform());
    extra.transform().localPosition = {-200, -200, 0};
    extra.Add<Shape>(Shape::Kind::Rect, Vector2{160, 160}, Color::FromHex("#E8A400"));
    extra.SetActive(false);
    struct Case {
        const char* what;
        std::function<void()> change;
        int frames;
    } cases[] = {
        {"nothing but the breathing", [] {}, 90},
        {"text", [&] { label->set_text("Bix!!"); }, 3},
        {"tap highlight",
         [&] {
             Input::InjectMousePosition({120, 200});
             Input::InjectMouseButton(0, true);
         },
         5},
        {"tap release",
         [&] {
             Input::InjectMousePosition({120, 200});
             Input::InjectMouseButton(0, false);
         },
         5},
        {"tween", [&] { tween->PlayForward(); }, 40},
        {"animator", [&] { animator->SetTrigger("GO"); }, 40},
        {"particle", [&] { particles->Emit(5); }, 40},
        {"a rotating drawing", [&] { wobble.PlayForward(); }, 40},
        {"an object shown", [&] { extra.SetActive(true); }, 3},
        {"its colour", [&] { extra.GetComponent<Shape>()->color = Color::FromHex("#5B3FD9"); }, 3},
        {"an object hidden", [&] { extra.SetActive(false); }, 3},
        {"the camera's colour", [&] { Camera::main()->backgroundColor = Color::FromHex("#FFFFFF"); }, 3},
    };
    int partial = 0, rested = 0, frames = 0;
    const long all = 240L * 400;
    for (auto& c : cases) {
        c.change();
        for (int i = 0; i < c.frames; ++i) {
            uint64_t before = engine_->framesDrawn();
            Frame();
            ++frames;
            if (engine_->framesDrawn() == before) ++rested;
            long redrawn = Renderer::Get()->lastRedrawn();
            if (engine_->framesDrawn() != before && redrawn > 0 && redrawn < all) ++partial;
            ASSERT_EQ(Stale(), 0) << c.what << ", frame " << i;
        }
    }
    EXPECT_GT(partial, frames / 4) << "most changes redraw a part of the screen";
    EXPECT_GT(rested, 10) << "the breathing moves no pixel on many frames, and those are not drawn";
}

// A change is drawn on the next frame as a rectangle of the screen, where it is, and no more: a word
// changed in the title redraws around the title only.
TEST_F(RestTest, AChangeRedrawsItsOwnRectangle) {
    ASSERT_TRUE(Settle());
    label->set_text("Bax");
    EXPECT_TRUE(NextFrameDrawn());
    long redrawn = Renderer::Get()->lastRedrawn();
    EXPECT_GT(redrawn, 0);
    EXPECT_LT(redrawn, 240L * 400 / 8) << "the title's box, not the screen";
    EXPECT_EQ(Stale(), 0);
    // The same look again: the next frame is not drawn.
    EXPECT_FALSE(NextFrameDrawn());
}

// Turned off, every drawn frame is drawn whole from the clear, as before.
TEST_F(RestTest, WithoutRedrawingWhatChangedEveryDrawnFrameIsWhole) {
    Renderer::Get()->redrawChanged = false;
    ASSERT_TRUE(Settle());
    label->set_text("Bax");
    EXPECT_TRUE(NextFrameDrawn());
    EXPECT_EQ(Renderer::Get()->lastRedrawn(), 240L * 400);
    EXPECT_EQ(Stale(), 0);
}

}  // namespace
}  // namespace bix::test
