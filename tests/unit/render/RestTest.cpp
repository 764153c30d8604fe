// A still screen rests: a frame that looks as the last one drawn is not drawn again, and a change of
// any kind is drawn on the very next frame, so resting never leaves a stale picture.
#include <memory>
#include <string>

#include "RenderFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenPosition.h"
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

}  // namespace
}  // namespace bix::test
